// node hub-client.js URL: talks to a hub with the protocol's own client, and prints what it hears.
import { HubConnectionBuilder, LogLevel } from "@microsoft/signalr";

const hub = new HubConnectionBuilder().withUrl(process.argv[2]).configureLogging(LogLevel.None).build();
hub.on("echo", (...values) => console.log(JSON.stringify(values)));
hub.onclose((error) => console.log(error?.message));

await hub.start();
await hub.invoke("echo", "AAH/", null);
await hub.send("bye");
