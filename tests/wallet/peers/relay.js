// A small WalletConnect relay that checks its clients' tokens, keeps messages for late subscribers, and can misbehave.
import { createCipheriv, createPublicKey, randomBytes, verify } from "node:crypto";
import { once } from "node:events";
import { decodeBase58, toBeArray } from "ethers";
import { WebSocketServer } from "ws";

// The client's identity, or nothing. The wallet's own library has to pass this check too.
function authenticate(query, audience) {
  const [header, claims, signature] = query.get("auth").split(".");
  const { iss, aud, iat, exp } = JSON.parse(Buffer.from(claims, "base64url"));
  const tagged = Buffer.from(toBeArray(decodeBase58(iss.replace("did:key:z", ""))));
  const x = tagged.subarray(2).toString("base64url");
  const key = createPublicKey({ format: "jwk", key: { kty: "OKP", crv: "Ed25519", x } });
  const isSigned = verify(null, Buffer.from(`${header}.${claims}`), key, Buffer.from(signature, "base64url"));
  return isSigned && tagged.readUint16BE() === 0xed01 && aud === audience && exp > iat ? iss : undefined;
}

function sealWithAnotherKey(message) {
  const nonce = randomBytes(12);
  const cipher = createCipheriv("chacha20-poly1305", randomBytes(32), nonce, { authTagLength: 16 });
  const sealed = [cipher.update(JSON.stringify(message)), cipher.final(), cipher.getAuthTag()];
  return Buffer.concat([Buffer.of(0), nonce, ...sealed]).toString("base64");
}

// In the tag alone, so that it would still read well to a client that did not check.
function damage(message) {
  const bytes = Buffer.from(message, "base64");
  bytes[bytes.length - 1] ^= 1;
  return bytes.toString("base64");
}

export class Relay {
  // What it does with the game: "serve" it, "refuse" its connections, "ignore" what it sends, or "tamper" with what it
  // is to receive.
  mood = "serve";
  gameConnections = 0;
  #messages = [];
  #nextId = Date.now() * 1000;
  #server;

  async listen() {
    this.#server = new WebSocketServer({ host: "127.0.0.1", port: 0, verifyClient: ({ req }) => this.#admit(req) });
    this.#server.on("connection", (socket, request) => {
      Object.assign(socket, request.caller, { topics: new Set(), unread: new Set() });
      socket.on("message", (text) => this.#receive(socket, JSON.parse(text)));
      socket.on("error", () => {});
    });
    await once(this.#server, "listening");
    this.url = `ws://127.0.0.1:${this.#server.address().port}`;
  }

  get games() {
    return [...this.#server.clients].filter((socket) => socket.isGame);
  }

  get gameTags() {
    return this.#messages.filter((entry) => entry.fromGame).map((entry) => entry.tag);
  }

  // Sends the game garbage, forgeries, and everything that either side has ever published, newest first.
  attack() {
    const forged = sealWithAnotherKey({ id: this.#nextId, jsonrpc: "2.0", method: "wc_sessionDelete", params: {} });
    for (const game of this.games) {
      for (const frame of ["", "{", "null", "[]", '{"id":1}', '{"method":"irn_subscription","params":7}'])
        game.send(frame);
      for (const topic of game.topics)
        for (const message of ["", "AA==", "not Base64!", forged]) this.#push(game, { topic, message });
      for (const { topic, message } of [...this.#messages].reverse())
        for (const copy of [message.slice(0, 40), message]) this.#push(game, { topic, message: copy });
    }
  }

  #admit(request) {
    const query = new URL(request.url, this.url).searchParams;
    const isGame = query.get("projectId") === "game";
    this.gameConnections += isGame;
    request.caller = { isGame, identity: authenticate(query, this.url) };
    return Boolean(request.caller.identity) && !(isGame && this.mood === "refuse");
  }

  #receive(socket, { id, method, params }) {
    socket.unread.delete(id);
    if (!method || (socket.isGame && this.mood === "ignore")) return;
    socket.send(JSON.stringify({ id, jsonrpc: "2.0", result: this.#call(socket, method, params) }));
    this.#deliver();
  }

  #call(socket, method, params) {
    const keep = (topic, message, tag) =>
      this.#messages.push({ topic, message, tag, fromGame: socket.isGame, seenBy: new Set([socket.identity]) });
    switch (method) {
      case "irn_subscribe":
        socket.topics.add(params.topic);
        return `subscription-${params.topic}`;
      case "irn_unsubscribe":
        socket.topics.delete(params.topic);
        return true;
      case "irn_publish":
        keep(params.topic, params.message, params.tag);
        return true;
      case "irn_fetchMessages":
        return { messages: this.#take(socket, (topic) => topic === params.topic), hasMore: false };
      case "wc_approveSession":
        socket.topics.add(params.sessionTopic);
        keep(params.pairingTopic, params.sessionProposalResponse, 1101);
        keep(params.sessionTopic, params.sessionSettlementRequest, 1102);
        return true;
      default:
        return true;
    }
  }

  #take(socket, isWanted) {
    const due = this.#messages.filter((entry) => isWanted(entry.topic) && !entry.seenBy.has(socket.identity));
    for (const entry of due) entry.seenBy.add(socket.identity);
    return due.map(({ topic, message, tag }) => ({ topic, message, tag, publishedAt: Date.now() }));
  }

  #deliver() {
    for (const socket of this.#server.clients)
      if (socket.readyState === socket.OPEN)
        for (const data of this.#take(socket, (topic) => socket.topics.has(topic))) this.#push(socket, data);
  }

  #push(socket, { message, ...data }) {
    const delivered = socket.isGame && this.mood === "tamper" ? damage(message) : message;
    const params = { id: `subscription-${data.topic}`, data: { ...data, message: delivered } };
    socket.send(JSON.stringify({ id: ++this.#nextId, jsonrpc: "2.0", method: "irn_subscription", params }));
    socket.unread.add(this.#nextId);
  }
}
