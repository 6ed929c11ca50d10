// sign.js METHOD URL TIME ACCESS_KEY SECRET_KEY: prints the Authorization value that the aws4 package gives a request.
import aws4 from "aws4";

const [method, address, time, accessKeyId, secretAccessKey] = process.argv.slice(2);
const url = new URL(address);
const signed = aws4.sign(
  {
    method,
    host: url.host,
    path: url.pathname + url.search,
    service: "s3",
    region: "ams3",
    headers: { "content-type": "text/plain", "X-Amz-Date": time },
  },
  { accessKeyId, secretAccessKey },
);
process.stdout.write(signed.headers.Authorization);
