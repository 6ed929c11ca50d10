// node secure-echo.js FOLDER: a wss server for "localhost" with a new self-signed certificate, FOLDER/cert.pem.
// It prints its port, echoes each message in two fragments, and exits after its first WebSocket.
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { createServer } from "node:https";
import { WebSocketServer } from "ws";

process.chdir(process.argv[2]);
const request = "req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=localhost";
execFileSync("openssl", `${request} -keyout key.pem -out cert.pem`.split(" "), { stdio: "ignore" });

const server = createServer({ key: readFileSync("key.pem"), cert: readFileSync("cert.pem") }, (_, answer) => answer.end());
new WebSocketServer({ server }).on("connection", (socket) => {
    socket.on("message", (data) => {
        socket.send(String(data).slice(0, 2), { fin: false });
        socket.ping();
        socket.send(String(data).slice(2));
    });
    socket.on("close", () => process.exit());
});
server.listen(0, "127.0.0.1", () => console.log(server.address().port));
setTimeout(() => process.exit(1), 60_000);
