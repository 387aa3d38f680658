// tovra's page on a phone (390 x 844 CSS px, touch, no keyboard) and worked with a
// mouse: taps and clicks on the picture, the key bar, the phone's own keyboard, the
// chart's values under the pointer, the picture's size, the manifest and the service
// worker, and last a reload without the network. Screens are compared with what the
// desktop program shows after the keys the taps stand for.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { copyFileSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { startServer } from "../../web/serve.mjs";
import { assertCanvasShows, desktopBuild, examples, launchBrowser, webBuild } from "./support.mjs";

const timeout = 180000;
const scratch = mkdtempSync(join(tmpdir(), "tovra-phone-"));
let server;
let browser;
let phone;

before(async () => {
  server = await startServer(webBuild);
  browser = await launchBrowser(scratch);
  phone = await browser.newPage();
  await phone.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  phone.on("pageerror", (error) => console.log(`page error: ${error.message}`));
});

after(async () => {
  await browser?.close();
  server?.close();
  rmSync(scratch, { recursive: true, force: true });
});

function address() {
  return `http://127.0.0.1:${server.address().port}/`;
}

async function openPage(page) {
  await page.goto(address(), { waitUntil: "load" });
  await page.waitForFunction(() => window.tovraPage && tovraPage.titleShownAt !== null, { timeout: 60000 });
}

// Runs `act` and resolves once the program waits for its next key again.
async function andSettle(page, act) {
  const waits = await page.evaluate(() => tovraPage.keyWaits);
  await act();
  await page.waitForFunction(
    (n) => tovraPage.exitCode !== null || (tovraPage.keyWaits > n && tovraPage.waitingForKey),
    { timeout: 30000 },
    waits,
  );
}

// Where picture pixel (x, y) is on the page, in CSS pixels.
async function pagePoint(page, x, y) {
  const box = await page.$eval("#screen", (canvas) => {
    const r = canvas.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  return { x: box.left + ((x + 0.5) * box.width) / 640, y: box.top + ((y + 0.5) * box.height) / 480 };
}

async function tap(x, y) {
  const at = await pagePoint(phone, x, y);
  await andSettle(phone, () => phone.touchscreen.tap(at.x, at.y));
}

// The middle of the icon in slot s.
function icon(slot) {
  return [32 + 96 * (slot % 6) + 32, 32 + 96 * Math.floor(slot / 6) + 32];
}

async function pressButton(key) {
  await andSettle(phone, () => phone.click(`#keys button[data-key="${key}"]`));
}

// The screen the desktop program shows after the keys (hex codes), as a PNG file.
function keysScreen(name, codes) {
  const output = join(scratch, name);
  execFileSync(join(desktopBuild, "tests", "window", "expected_screen"), [output, ...codes.split(" ")], {
    cwd: scratch,
  });
  return output;
}

const barKeys = ["ArrowLeft", "ArrowUp", "ArrowDown", "ArrowRight", "Enter", "Escape", "+", "-", "*", "/",
  "Home", "End", "PageUp", "PageDown", "F1"];

test("on the phone the picture fills the width, centred, and the key bar is there", { timeout }, async () => {
  await openPage(phone);
  const box = await phone.$eval("#screen", (c) => c.getBoundingClientRect().toJSON());
  // 390 CSS px wide: no whole scale of 640 device pixels fills 85 % of it.
  assert.ok(Math.abs(box.width - 390) < 1, `canvas ${box.width} px wide`);
  assert.ok(Math.abs(box.height - (390 * 480) / 640) < 1, `canvas ${box.height} px high`);
  assert.ok(Math.abs(box.left) < 1);
  assert.equal(await phone.$eval("#keys", (bar) => bar.hidden), false);
  for (const key of [...barKeys, null]) {
    const selector = key === null ? "#typing-key" : `#keys button[data-key="${key}"]`;
    const size = await phone.$eval(selector, (b) => b.getBoundingClientRect().toJSON());
    assert.ok(size.width >= 44 && size.height >= 44, `${selector}: ${size.width} x ${size.height}`);
    assert.ok(size.bottom <= 844, `${selector} below the screen`);
  }
});

test('taps on the title, "Novy" and "Vytvorit" draw the chart tovra-render draws', { timeout }, async () => {
  await tap(320, 240);
  await tap(...icon(0));
  await tap(...icon(5));
  const chart = join(scratch, "default.png");
  execFileSync(join(desktopBuild, "tovra-render"), [join(examples, "default.tov"), chart]);
  await assertCanvasShows(phone, chart);
});

test("the key bar's buttons are the keys they name", { timeout }, async () => {
  // From the chart: Esc ends it, two to the left is "Data"; there "Sirka X+" goes
  // 24 + 1 + 30 + 30 - 1 - 30, and the highlight about the layout page.
  for (const key of ["Escape", "ArrowLeft", "ArrowLeft", "Enter", "ArrowRight", "+", "*", "*", "-", "/",
    "Home", "End", "PageDown", "PageUp", "ArrowUp", "ArrowDown"])
    await pressButton(key);
  const right = "0 4d";
  const codes = ["78 0d", ...Array(5).fill(right), "0d 1b 0 4b 0 4b 0d", right,
    "2b 2a 2a 2d 2f 0 47 0 4f 0 51 0 49 0 48 0 50"].join(" ");
  await assertCanvasShows(phone, keysScreen("bar.png", codes));
  // F1 opens the help window over the page, and any tap closes it.
  copyFileSync(join(examples, "tovra.hlp"), join(scratch, "tovra.hlp"));
  await pressButton("F1");
  await assertCanvasShows(phone, keysScreen("help.png", `${codes} 0 3b`));
  await tap(320, 470);
  await assertCanvasShows(phone, keysScreen("closed.png", `${codes} 0 3b 0d`));
});

test("the phone's own keyboard and a paste type a document name, with the desktop's code page", { timeout }, async () => {
  await tap(...icon(0)); // "Zpet" of the layout page
  await tap(...icon(1)); // "Ulozit"
  await phone.click("#typing-key");
  assert.equal(await phone.evaluate(() => document.activeElement.id), "typing");
  // "TA" from the phone's keyboard (input events, no key events), "Pč" pasted.
  await andSettle(phone, () => phone.keyboard.sendCharacter("TA"));
  await andSettle(phone, () =>
    phone.evaluate(() => {
      const data = new DataTransfer();
      data.setData("text/plain", "P\u010d");
      document.getElementById("typing").dispatchEvent(new ClipboardEvent("paste", { clipboardData: data, bubbles: true }));
    }),
  );
  await pressButton("Enter");
  await tap(320, 240); // the message "... byl ulozen!"
  await phone.evaluate(() => tovraPage.whenStored());
  assert.ok((await phone.evaluate(() => tovraPage.documentNames())).includes("TAPc.tov"));
});

test("with a mouse: the chart's values under the pointer, clicks, a right click, the wheel", { timeout }, async (t) => {
  const desk = await browser.newPage();
  t.after(async () => {
    await desk.close();
    await phone.bringToFront();
  });
  await desk.setViewport({ width: 1400, height: 1100 });
  await openPage(desk);
  // At 1400 x 1100 a whole scale of 2 fills more than 85 % of the room: 1280 px wide.
  assert.equal(await desk.$eval("#screen", (c) => c.getBoundingClientRect().width), 1280);
  assert.equal(await desk.$eval("#keys", (bar) => bar.hidden), true);
  const click = async (x, y, button = "left") => {
    const at = await pagePoint(desk, x, y);
    await andSettle(desk, () => desk.mouse.click(at.x, at.y, { button }));
  };
  await click(320, 240);
  await click(...icon(0));
  await click(...icon(5));
  const at = await pagePoint(desk, 368, 216);
  await desk.mouse.move(at.x, at.y);
  await desk.waitForFunction(() => document.getElementById("position").textContent === "x = 2,00  y = 1,00");
  await click(368, 216); // ends the chart
  assert.equal(await desk.$eval("#position", (p) => p.textContent), "");
  await click(600, 400, "right"); // back to the start page
  const toStart = "78 0d " + Array(5).fill("0 4d").join(" ") + " 0d 0d 0 47 0d";
  await assertCanvasShows(desk, keysScreen("start.png", toStart));
  // "Novy", "Data", then the wheel over "Sirka X+": one step up, two down.
  await click(...icon(0));
  await click(...icon(3));
  const spacing = await pagePoint(desk, ...icon(1));
  await desk.mouse.move(spacing.x, spacing.y);
  // Up a step, then down a step in two parts (a touchpad's), then down a step.
  for (const deltas of [[-100], [60, 40], [100]])
    await andSettle(desk, async () => {
      for (const deltaY of deltas) await desk.mouse.wheel({ deltaY });
    });
  await assertCanvasShows(desk, keysScreen("wheel.png", `${toStart} 0d 0 4d 0 4d 0 4d 0d 0 4d 2b 2d 2d`));
});

test("the manifest names the app and its icons", { timeout }, async () => {
  const manifest = await phone.evaluate(async () => {
    const link = document.querySelector('link[rel="manifest"]');
    const body = await (await fetch(link.href)).json();
    const sizes = [];
    for (const icon of body.icons) {
      const picture = new Image();
      picture.src = new URL(icon.src, link.href).href;
      await picture.decode();
      sizes.push(`${picture.naturalWidth}x${picture.naturalHeight} ${icon.sizes}`);
    }
    return { ...body, sizes };
  });
  assert.equal(manifest.short_name, "tovra");
  assert.match(manifest.name, /tovra/);
  assert.equal(manifest.display, "standalone");
  assert.ok(manifest.start_url);
  assert.deepEqual(manifest.sizes, ["192x192 192x192", "512x512 512x512"]);
});

test("after one visit the page starts with no network", { timeout }, async () => {
  const kept = await phone.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    const cache = await caches.open("tovra");
    const names = (await cache.keys()).map((request) => new URL(request.url).pathname);
    return { active: registration.active !== null, names };
  });
  assert.ok(kept.active);
  for (const file of ["/", "/tovra.js", "/tovra.wasm", "/manifest.webmanifest"])
    assert.ok(kept.names.includes(file), `${file} is not kept: ${kept.names}`);
  // The server goes away for good: nothing can come from the network now.
  server.closeAllConnections();
  await new Promise((done) => server.close(done));
  await phone.reload({ waitUntil: "load" });
  await phone.waitForFunction(() => window.tovraPage && tovraPage.titleShownAt !== null, { timeout: 60000 });
  await tap(320, 240);
  assert.equal(await phone.evaluate(() => tovraPage.exitCode), null);
  server = null;
});
