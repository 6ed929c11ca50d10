// node play.js URL TOKEN START READY: starts a game with the hub protocol's own client, reports ready, ends its first
// turn, and prints what it hears until the computer has cast. START and READY are payloads in Base64.
import { HubConnectionBuilder, LogLevel } from "@microsoft/signalr";

const [url, token, start, ready] = process.argv.slice(2);
const hub = new HubConnectionBuilder()
  .withUrl(url, { accessTokenFactory: () => token })
  .configureLogging(LogLevel.None)
  .build();

for (const method of ["room:current", "room:error", "room:game:update:state"])
  hub.on(method, (payload) => console.log(method, payload));
hub.on("room:error", () => hub.stop());

const replies = [
  () => hub.send("room:game:player:update:status", ready),
  () => {},
  () => hub.send("room:game:action:next-turn"),
  () => {},
  () => {},
  () => hub.stop(),
];
hub.on("room:game:update:state", () => void replies.shift()?.());

await hub.start();
await hub.invoke("room:game:start", start);
