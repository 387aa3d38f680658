// The page with the browser's storage full (Chromium's profile on a small tmpfs): every
// store ends within seconds, an upload that cannot be stored says so, a save that cannot
// be stored shows "nelze vytvorit!" and asks for a name again with the document still
// there, the page says that the storage is full, and what was refused is gone after a
// reload.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { randomBytes } from "node:crypto";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";
import { startServer } from "../../web/serve.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const webBuild = process.env.TOVRA_WEB_BUILD;
assert.ok(webBuild && process.env.CHROMIUM, "run through tests/web/run");

const timeout = 180000;
const scratch = mkdtempSync(join(tmpdir(), "tovra-storage-"));
const profile = mkdtempSync(join(scratch, "profile-"));
let server;
let browser;
let page;

before(async () => {
  server = await startServer(webBuild);
  const args = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--no-sandbox", `--user-data-dir=${profile}`];
  browser = await puppeteer.launch({
    executablePath: join(here, "chromium-on-tmpfs"),
    headless: true,
    args,
    env: { ...process.env, TOVRA_PROFILE: profile, TOVRA_PROFILE_SIZE: "48m" },
    protocolTimeout: 120000,
  });
  page = await browser.newPage();
  await page.setViewport({ width: 800, height: 700 });
  page.on("pageerror", (error) => console.log(`page error: ${error.message}`));
  await page.goto(`http://127.0.0.1:${server.address().port}/`, { waitUntil: "load" });
  await page.waitForFunction(() => window.tovraPage && tovraPage.titleShownAt !== null, { timeout: 60000 });
});

after(async () => {
  await browser?.close();
  server?.close();
  rmSync(scratch, { recursive: true, force: true });
});

async function status() {
  return page.$eval("#status", (e) => e.textContent);
}

async function upload(name, bytes) {
  const path = join(scratch, name);
  writeFileSync(path, bytes);
  const before = await status();
  await (await page.$("#upload")).uploadFile(path);
  await page.waitForFunction((b) => document.getElementById("status").textContent !== b, { timeout: 30000 }, before);
  await page.evaluate(() => tovraPage.whenStored());
  return status();
}

async function press(keys) {
  for (const key of keys) {
    const waits = await page.evaluate(() => tovraPage.keyWaits);
    await page.keyboard.press(key);
    // Every key, the save's too, ends in the next key wait within seconds.
    await page.waitForFunction((n) => tovraPage.keyWaits > n && tovraPage.waitingForKey, { timeout: 20000 }, waits);
  }
}

// Pixels of palette colour (r, g, b) on the message line of the name prompt.
async function messageLinePixels(r, g, b) {
  return page.evaluate(
    (r, g, b) => {
      const pixels = document.getElementById("screen").getContext("2d").getImageData(0, 62, 640, 16).data;
      let count = 0;
      for (let i = 0; i < pixels.length; i += 4) if (pixels[i] === r && pixels[i + 1] === g && pixels[i + 2] === b) count += 1;
      return count;
    },
    r,
    g,
    b,
  );
}

test("with the storage full, uploads and saves fail and say so", { timeout }, async () => {
  // Documents of a few megabytes each (random, so that the storage cannot compress them)
  // until the storage refuses one.
  const big = randomBytes(6 << 20);
  let refused = null;
  for (let i = 1; i <= 12 && refused === null; ++i) {
    const said = await upload(`BIG${i}.tov`, big);
    if (!said.includes("je nahran")) refused = { name: `BIG${i}.tov`, said };
  }
  assert.ok(refused, "the storage never filled up");
  assert.match(refused.said, new RegExp(`${refused.name} nelze ulozit do uloziste prohlizece, je plne`));

  // "Novy", "Ulozit", a name: the save fails, "nelze vytvorit!" in light red, and the
  // next key brings the prompt again.
  await page.focus("#screen");
  await press(["Enter", "Enter", "ArrowRight", "Enter", "S", "A", "V", "E", "Enter"]);
  assert.ok((await messageLinePixels(0xff, 0x55, 0x55)) > 0, 'no "nelze vytvorit!" message');
  assert.equal(await messageLinePixels(0xaa, 0x00, 0x00), 0, 'a "byl ulozen!" message');
  assert.match(await status(), /Uloziste prohlizece je plne/);
  await press(["Escape"]);
  // The prompt again: a name typed shows, Enter with none gives up, back on the page.
  await press(["Enter"]);
  assert.equal(await page.evaluate(() => tovraPage.exitCode), null);

  // A reload keeps what was stored and nothing that was refused.
  await page.reload({ waitUntil: "load" });
  await page.waitForFunction(() => window.tovraPage && tovraPage.titleShownAt !== null, { timeout: 60000 });
  const names = await page.evaluate(() => tovraPage.documentNames());
  assert.ok(!names.includes(refused.name), `${refused.name} came back`);
  assert.ok(!names.includes("SAVE.tov"), "the refused save came back");
  assert.ok(names.includes("BIG1.tov"), "the first upload was lost");
});

test("a long upload name is shown cut and the page stays as wide as the window", { timeout }, async () => {
  const said = await upload(`${"x".repeat(200)}.tov`, Buffer.from("1\r\n"));
  assert.ok(said.length < 150, `the message is ${said.length} characters long`);
  assert.match(said, /"x{39}\u2026" jako xxxxxxxx\.tov/);
  const widths = await page.evaluate(() => [document.documentElement.scrollWidth, window.innerWidth]);
  assert.ok(widths[0] <= widths[1], `the page is ${widths[0]} px wide in a window of ${widths[1]}`);
});
