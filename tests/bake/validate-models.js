// node validate-models.js <folder>: fails when the glTF validator finds an error in any model below the folder.
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import validator from 'gltf-validator';

const Severity = { Error: 0 };

function modelsBelow(folder) {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const path = join(folder, entry.name);
    return entry.isDirectory() ? modelsBelow(path) : path.endsWith('.glb') ? [path] : [];
  });
}

const models = modelsBelow(process.argv[2]);
let errors = 0;
for (const model of models) {
  const { issues } = await validator.validateBytes(new Uint8Array(readFileSync(model)));
  errors += issues.numErrors;
  for (const { message, pointer } of issues.messages.filter(({ severity }) => severity === Severity.Error))
    console.error(`${model}: ${pointer}: ${message}`);
}
console.log(`${models.length} models, ${errors} errors`);
process.exit(models.length > 0 && errors === 0 ? 0 : 1);
