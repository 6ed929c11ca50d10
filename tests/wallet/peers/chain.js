// A chain of its own with a minimal token on it.
import { spawn } from "node:child_process";
import { createRequire } from "node:module";
import { createInterface } from "node:readline";
import { ContractFactory, JsonRpcProvider, Network, parseEther, toQuantity } from "ethers";

const require = createRequire(import.meta.url);

const source = `// SPDX-License-Identifier: MIT
pragma solidity ^0.8.0;
contract Coin {
  mapping(address => uint256) public balanceOf;
  mapping(address => mapping(address => uint256)) public allowance;
  constructor(address holder, uint256 amount) { balanceOf[holder] = amount; }
  function approve(address spender, uint256 value) external returns (bool) {
    allowance[msg.sender][spender] = value;
    return true;
  }
}`;

function compile() {
  const settings = { evmVersion: "paris", outputSelection: { "*": { "*": ["abi", "evm.bytecode.object"] } } };
  const input = { language: "Solidity", sources: { Coin: { content: source } }, settings };
  return JSON.parse(require("solc").compile(JSON.stringify(input))).contracts.Coin.Coin;
}

function startNode(chainId) {
  // The program itself, not its launcher, so that it can be ended with this process.
  const program = require.resolve(`@foundry-rs/anvil-linux-${process.arch === "x64" ? "amd64" : "arm64"}/bin/anvil`);
  const anvil = spawn(program, ["--port", "0", "--chain-id", chainId], { stdio: ["ignore", "pipe", "inherit"] });
  process.on("exit", () => anvil.kill("SIGKILL"));
  return new Promise((resolve, reject) => {
    anvil.on("error", reject).on("exit", () => reject(new Error("anvil ended")));
    createInterface(anvil.stdout).on("line", (line) => {
      const address = line.match(/^Listening on (\S+)/)?.[1];
      if (address) resolve({ url: `http://${address}`, stop: () => anvil.kill("SIGKILL") });
    });
  });
}

export async function startChain(chainId, holder, coins) {
  const starting = startNode(chainId);
  const { abi, evm } = compile();
  const { url, stop } = await starting;
  const provider = new JsonRpcProvider(url, undefined, { staticNetwork: Network.from(chainId), cacheTimeout: -1 });
  await provider.send("anvil_setBalance", [holder, toQuantity(parseEther("1"))]);
  const factory = new ContractFactory(abi, evm.bytecode.object, await provider.getSigner());
  const token = await factory.deploy(holder, parseEther(coins));
  while ((await provider.getCode(token.target)) === "0x");
  return { url, stop, provider, token, abi };
}
