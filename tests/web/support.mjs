// What the browser tests share: the builds and Chromium that tests/web/run names, a
// headless Chromium of its own profile, and the canvas compared with a PNG.
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

export const examples = join(dirname(fileURLToPath(import.meta.url)), "..", "..", "examples");
export const desktopBuild = process.env.TOVRA_BUILD;
export const webBuild = process.env.TOVRA_WEB_BUILD;
const chromium = process.env.CHROMIUM;
assert.ok(desktopBuild && webBuild && chromium, "run through tests/web/run");

// Chromium with a fresh profile in the folder `scratch`.
export function launchBrowser(scratch) {
  const args = [
    "--headless",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    `--user-data-dir=${mkdtempSync(join(scratch, "profile-"))}`,
  ];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  return puppeteer.launch({ executablePath: chromium, headless: true, args, protocolTimeout: 120000 });
}

// How many pixels of the page's canvas differ from the PNG, and the first that does.
export async function canvasDifferences(page, pngPath) {
  const png = readFileSync(pngPath).toString("base64");
  return page.evaluate(async (data) => {
    const picture = new Image();
    picture.src = "data:image/png;base64," + data;
    await picture.decode();
    const expected = new OffscreenCanvas(640, 480).getContext("2d");
    expected.drawImage(picture, 0, 0);
    const want = expected.getImageData(0, 0, 640, 480).data;
    const shown = document.getElementById("screen").getContext("2d").getImageData(0, 0, 640, 480).data;
    let count = 0;
    let first = null;
    for (let i = 0; i < want.length; i += 4) {
      if (want[i] !== shown[i] || want[i + 1] !== shown[i + 1] || want[i + 2] !== shown[i + 2]) {
        if (first === null) first = { x: (i / 4) % 640, y: Math.floor(i / 4 / 640) };
        count += 1;
      }
    }
    return { size: [picture.width, picture.height], count, first };
  }, png);
}

export async function assertCanvasShows(page, pngPath) {
  const result = await canvasDifferences(page, pngPath);
  assert.deepEqual(result.size, [640, 480]);
  assert.equal(result.count, 0, `pixels differ from ${pngPath}, the first at ${JSON.stringify(result.first)}`);
}
