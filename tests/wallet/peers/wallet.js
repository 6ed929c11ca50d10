// A player's wallet on the protocol's own library, behind a relay of its own. It takes one JSON command a line from
// descriptor 3, answers each there, and ends when that closes.
import { Socket } from "node:net";
import { createInterface } from "node:readline";
import { MaxUint256, Wallet, getBytes } from "ethers";
import { startChain } from "./chain.js";
import { Relay } from "./relay.js";

globalThis.fetch = () => Promise.reject(new Error("Tests stay on loopback."));
const { SignClient } = await import("@walletconnect/sign-client");

const key = Wallet.createRandom();
const relay = new Relay();
await relay.listen();
const client = await SignClient.init({
  projectId: "wallet",
  relayUrl: relay.url,
  telemetryEnabled: false,
  logger: "silent",
  signConfig: { disableRequestQueue: true },
  storageOptions: { database: ":memory:" },
  metadata: { name: "Test wallet", description: "", url: "http://127.0.0.1", icons: [] },
});

const declined = { code: 5000, message: "User rejected." };
const seen = { proposal: null, requests: [] };
// What the player does: "approve", "decline" or "ignore".
let player = "approve";
let unanswered;
let chains;
let chain;

const topic = () => client.session.keys.at(-1);

function namespacesOf(address) {
  const asked = seen.proposal.optionalNamespaces.eip155;
  const approved = chains ?? asked.chains;
  return { eip155: { ...asked, chains: approved, accounts: approved.map((id) => `${id}:${address}`) } };
}

const methods = {
  personal_sign: ([message]) => key.signMessage(getBytes(message)),
  eth_sendTransaction: async ([{ gas, ...transaction }]) => {
    const sent = await key.connect(chain.provider).sendTransaction({ ...transaction, gasLimit: gas });
    while (!(await chain.provider.getTransactionReceipt(sent.hash)));
    return sent.hash;
  },
};

async function answer({ id, topic, params: { request } }) {
  const outcome = player === "approve" ? { result: await methods[request.method](request.params) } : { error: declined };
  await client.respond({ topic, response: { id, jsonrpc: "2.0", ...outcome } });
}

client.on("session_proposal", async ({ id, params }) => {
  seen.proposal = params;
  if (player === "approve") await client.approve({ id, namespaces: namespacesOf(key.address) });
  else if (player === "decline") await client.reject({ id, reason: declined });
});
client.on("session_request", async (event) => {
  seen.requests.push(event.params);
  if (player === "ignore") unanswered = event;
  else await answer(event);
});

const commands = {
  state: () => ({
    ...seen,
    relayUrl: relay.url,
    address: key.address,
    sessions: client.session.length,
    gameConnections: relay.gameConnections,
    gameSockets: relay.games.length,
    unreadByGame: relay.games.reduce((sum, socket) => sum + socket.unread.size, 0),
    gameTags: relay.gameTags,
  }),
  player: (behaviour) => (player = behaviour),
  onlyChain: (id) => (chains = [id]),
  scan: (uri) => client.pair({ uri }).then(() => true),
  answerWaiting: () => answer(unanswered),
  switchAccount: (address) => client.update({ topic: topic(), namespaces: namespacesOf(address) }),
  disconnect: () => client.disconnect({ topic: topic(), reason: { code: 6000, message: "User disconnected." } }),
  relay: (mood) => (relay.mood = mood),
  drop: () => relay.games.forEach((socket) => socket.terminate()),
  attack: () => relay.attack(),
  startChain: async (coins) => {
    chain = await startChain(11155111, key.address, coins);
    return { rpcUrl: chain.url, token: chain.token.target, abi: JSON.stringify(chain.abi) };
  },
  approveAll: (spender) => {
    const data = chain.token.interface.encodeFunctionData("approve", [spender, MaxUint256]);
    return methods.eth_sendTransaction([{ to: chain.token.target, data }]);
  },
  stopChain: () => chain.stop(),
  allowance: async (spender) => String(await chain.token.allowance(key.address, spender)),
};

const control = new Socket({ fd: 3 }).on("end", () => process.exit());
for await (const line of createInterface(control)) {
  const { command, argument } = JSON.parse(line);
  control.write(JSON.stringify((await commands[command](argument)) ?? null) + "\n");
}
