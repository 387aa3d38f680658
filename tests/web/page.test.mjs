// tovra's page in headless Chromium: the title and the default chart pixel for pixel
// against tovra-render, a title with "č" saved as the desktop saves it, the document
// kept over a reload and opened, the picture download, a bad document's report, and the
// end after "Konec".
// The two times a user waits for are measured and printed; no test asserts on them.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { startServer } from "../../web/serve.mjs";
import { assertCanvasShows as assertPageShows, desktopBuild, examples, launchBrowser, webBuild } from "./support.mjs";

// No step waits long; a hang fails its test instead of holding the run.
const timeout = 180000;
const scratch = mkdtempSync(join(tmpdir(), "tovra-web-"));
let server;
let browser;
let page;
let address;
// The page's questions (confirm, beforeunload) as they come, and the answer they get.
const dialogs = [];
let dialogAnswer = true;

// --- Keys, as the page gets them and as the desktop's key script writes them -----------

// The DOS codes of the keys without text that the tests press.
const codes = {
  Enter: "0d",
  Escape: "1b",
  Home: "00 47",
  ArrowLeft: "00 4b",
  ArrowRight: "00 4d",
  ArrowDown: "00 50",
};

// A key step is a key name of `codes`, or { text } typed character by character.
function times(count, key) {
  return Array(count).fill(key);
}

function desktopKeyFile(steps) {
  return (
    steps.map((step) => (typeof step === "string" ? `k ${codes[step]}` : `t ${step.text}`)).join("\n") + "\n"
  );
}

// Runs the desktop program with the same keys in a folder of its own; returns the folder
// and what the program printed.
function runDesktop(steps, files = {}, textScreen = null) {
  const folder = mkdtempSync(join(scratch, "desktop-"));
  for (const [name, bytes] of Object.entries(files)) writeFileSync(join(folder, name), bytes);
  writeFileSync(join(folder, "keys.txt"), desktopKeyFile(steps));
  const args = [join(folder, "keys.txt")];
  if (textScreen) args.push(join(folder, textScreen));
  const output = execFileSync(join(desktopBuild, "tests", "web", "web_desktop_keys"), args, {
    cwd: folder,
    encoding: "utf8",
  });
  const lines = output.split("\n");
  return { folder, exit: lines[0], console: lines.slice(1, 26) };
}

// Resolves when the program waits for its next key (or has ended) after `before` waits.
async function settle(waitsBefore) {
  await page.waitForFunction(
    (n) => tovraPage.exitCode !== null || (tovraPage.keyWaits > n && tovraPage.waitingForKey),
    { timeout: 30000 },
    waitsBefore,
  );
}

async function keyWaits() {
  return page.evaluate(() => tovraPage.keyWaits);
}

// A character a US keyboard lacks, as a Czech keyboard types it: "č" is its "4" key.
async function typeForeignCharacter(character) {
  const session = await page.createCDPSession();
  const key = { key: character, code: "Digit4", windowsVirtualKeyCode: 52, nativeVirtualKeyCode: 52 };
  await session.send("Input.dispatchKeyEvent", { type: "keyDown", text: character, unmodifiedText: character, ...key });
  await session.send("Input.dispatchKeyEvent", { type: "keyUp", ...key });
  await session.detach();
}

async function press(steps) {
  for (const step of steps) {
    if (typeof step === "string") {
      const n = await keyWaits();
      await page.keyboard.press(step);
      await settle(n);
      continue;
    }
    for (const character of step.text) {
      const n = await keyWaits();
      if (/^[ -~]$/.test(character)) await page.keyboard.press(character);
      else await typeForeignCharacter(character);
      await settle(n);
    }
  }
}

// --- The page ------------------------------------------------------------------------

async function openPage() {
  await page.goto(address, { waitUntil: "load" });
  await page.waitForFunction(() => window.tovraPage && tovraPage.titleShownAt !== null, { timeout: 60000 });
  await page.focus("#screen");
}


function renderPng(documentPath, name) {
  const output = join(scratch, name);
  execFileSync(join(desktopBuild, "tovra-render"), [documentPath, output]);
  return output;
}

// How many pixels of two PNGs differ, as the browser decodes them.
async function pngDifferences(one, other) {
  return page.evaluate(
    async (a, b) => {
      const pixels = async (data) => {
        const picture = new Image();
        picture.src = "data:image/png;base64," + data;
        await picture.decode();
        const canvas = new OffscreenCanvas(picture.width, picture.height).getContext("2d");
        canvas.drawImage(picture, 0, 0);
        return { size: [picture.width, picture.height], data: canvas.getImageData(0, 0, picture.width, picture.height).data };
      };
      const [x, y] = [await pixels(a), await pixels(b)];
      let count = 0;
      for (let i = 0; i < x.data.length; ++i) if (x.data[i] !== y.data[i]) count += 1;
      return { sizes: [x.size, y.size], count };
    },
    one.toString("base64"),
    other.toString("base64"),
  );
}

async function assertCanvasShows(pngPath) {
  await assertPageShows(page, pngPath);
}
before(async () => {
  server = await startServer(webBuild);
  address = `http://127.0.0.1:${server.address().port}/`;
  browser = await launchBrowser(scratch);
  page = await browser.newPage();
  await page.setViewport({ width: 1400, height: 1100 });
  page.on("pageerror", (error) => console.log(`page error: ${error.message}`));
  page.on("dialog", (dialog) => {
    dialogs.push(dialog.type());
    return dialogAnswer ? dialog.accept() : dialog.dismiss();
  });
});

after(async () => {
  await browser?.close();
  server?.close();
  rmSync(scratch, { recursive: true, force: true });
});

// The title's key, "Novy", Right five times to "Vytvorit", Enter.
const toChart = ["Enter", "Enter", ...times(5, "ArrowRight")];
// From the chart: a one-code key, then "Data" (two to the left of "Vytvorit"), "Nazev grafu"
// (slot 12 of the layout page), the title typed, back with "Zpet", then "Ulozit" with a
// name, and the key that ends the message.
const titleText = "Graf č";
const saveTitled = [
  "Escape",
  ...times(2, "ArrowLeft"),
  "Enter",
  ...times(12, "ArrowRight"),
  "Enter",
  { text: titleText },
  "Enter",
  "Home",
  "Enter",
  "Home",
  "ArrowRight",
  "Enter",
  { text: "WEB1" },
  "Enter",
  "Escape",
];

test("the title screen, then the default chart as tovra-render draws it", { timeout }, async () => {
  await openPage();
  const titleAt = await page.evaluate(() => tovraPage.titleShownAt);
  await press(toChart);
  await press(["Enter"]);
  const chartTime = await page.evaluate(() => tovraPage.lastFrameAt - tovraPage.lastKeyAt);
  console.log(`page load to title screen: ${titleAt.toFixed(1)} ms; Enter on "Vytvorit" to the chart: ${chartTime.toFixed(1)} ms`);
  await assertCanvasShows(renderPng(join(examples, "default.tov"), "default.png"));
});

test('a title with "č" is saved as the desktop program saves it', { timeout }, async () => {
  await press(saveTitled);
  await page.evaluate(() => tovraPage.whenStored());
  const saved = Buffer.from(await page.evaluate(() => Array.from(tovraPage.readDocument("WEB1.tov"))));
  const desktop = runDesktop([...toChart, "Enter", ...saveTitled]);
  assert.equal(desktop.exit, "exit none");
  const expected = readFileSync(join(desktop.folder, "WEB1.tov"));
  assert.ok(saved.equals(expected), "the page's WEB1.tov differs from the desktop's");
  // The title as the file keeps it: "č" typed as "c", in line 26, lines ending CR LF.
  assert.equal(saved.toString("latin1").split("\r\n")[25], "Graf c");
  writeFileSync(join(scratch, "WEB1.tov"), expected);
});

test("the saved document is still there after a reload and opens", { timeout }, async () => {
  await openPage();
  assert.ok((await page.evaluate(() => tovraPage.documentNames())).includes("WEB1.tov"));
  await press(["Enter", "ArrowRight", "Enter", { text: "WEB1" }, "Enter", ...times(5, "ArrowRight"), "Enter"]);
  await assertCanvasShows(renderPng(join(scratch, "WEB1.tov"), "web1.png"));
});

test("the sample documents open and draw as tovra-render draws them", { timeout }, async () => {
  await openPage();
  await press(["Enter"]);
  for (const name of ["mereni", "krivky"]) {
    await press(["ArrowRight", "Enter", { text: name }, "Enter", ...times(5, "ArrowRight"), "Enter"]);
    await assertCanvasShows(renderPng(join(examples, `${name}.tov`), `${name}.png`));
    // Back to the start page: the chart's key, then "Zpet" on the document page.
    await press(["Escape", "Home", "Enter"]);
  }
});

test("a file from the computer is stored under a document name, replacing one only when asked", { timeout }, async () => {
  await openPage();
  const names = {
    "h1b-lab1.tov": "h1blab1.tov",
    "web1 (1).tov": "web11.tov",
    "KRIVKY.TOV": "KRIVKY.tov",
    "m\u011b\u0159en\u00ed 2.tov": "mereni2.tov",
    "dlouhejmeno.tov": "dlouhejm.tov",
    "data.txt": "data.tov",
    "---.tov": "dokument.tov",
  };
  for (const [file, name] of Object.entries(names))
    assert.equal(await page.evaluate((f) => tovraPage.documentNameFor(f), file), name, file);

  // Each upload from a folder of its own, as the same file name.
  const uploadAs = async (folderName, sample) => {
    const folder = join(scratch, folderName);
    mkdirSync(folder, { recursive: true });
    writeFileSync(join(folder, "h1b-lab1.tov"), readFileSync(join(examples, sample)));
    const statusBefore = await page.$eval("#status", (e) => e.textContent);
    await (await page.$("#upload")).uploadFile(join(folder, "h1b-lab1.tov"));
    await page.waitForFunction((before) => document.getElementById("status").textContent !== before, {}, statusBefore);
    return page.$eval("#status", (e) => e.textContent);
  };
  const stored = async () => Buffer.from(await page.evaluate(() => Array.from(tovraPage.readDocument("h1blab1.tov"))));
  const krivky = readFileSync(join(examples, "krivky.tov"));
  const mereni = readFileSync(join(examples, "mereni.tov"));

  dialogs.length = 0;
  assert.match(await uploadAs("up-1", "krivky.tov"), /"h1b-lab1\.tov" jako h1blab1\.tov je nahran/);
  assert.deepEqual(dialogs, []);
  assert.ok((await stored()).equals(krivky));
  dialogAnswer = false;
  assert.match(await uploadAs("up-2", "mereni.tov"), /nebyl nahran/);
  dialogAnswer = true;
  assert.deepEqual(dialogs, ["confirm"]);
  assert.ok((await stored()).equals(krivky), "replaced without a yes");
  assert.match(await uploadAs("up-3", "mereni.tov"), /je nahran/);
  assert.deepEqual(dialogs, ["confirm", "confirm"]);
  assert.ok((await stored()).equals(mereni));

  // The program opens it under that name.
  await page.focus("#screen");
  await press(["Enter", "ArrowRight", "Enter", { text: "h1blab1" }, "Enter", ...times(5, "ArrowRight"), "Enter"]);
  await assertCanvasShows(renderPng(join(examples, "mereni.tov"), "mereni-uploaded.png"));
});

test("leaving the page asks first only while changes are not saved", { timeout }, async () => {
  await openPage();
  // What the browser learns when the tab is closed or the page left.
  const leavingAsks = () =>
    page.evaluate(() => {
      const leaving = new Event("beforeunload", { cancelable: true });
      window.dispatchEvent(leaving);
      return leaving.defaultPrevented;
    });
  await press(["Enter", "Enter"]); // "Novy"
  assert.equal(await leavingAsks(), false);
  await press([...times(2, "ArrowRight"), "Enter", "ArrowRight", "Enter"]); // the axis colour
  assert.equal(await leavingAsks(), true);
  await press(["Home", "Enter", "Enter"]); // back to the start page, where it is gone anyway
  assert.equal(await leavingAsks(), false);
});

test("the picture download: the screen as a PNG, the open document's chart as tovra-render's SVG", { timeout }, async () => {
  await openPage();
  assert.equal(await page.evaluate(() => tovraPage.chartSvg(false)), "", "no document is open on the title screen");
  await press(["Enter", "ArrowRight", "Enter", { text: "krivky" }, "Enter", ...times(5, "ArrowRight")]);
  const krivky = join(examples, "krivky.tov");
  for (const paper of [false, true]) {
    const name = paper ? "krivky-paper.svg" : "krivky.svg";
    execFileSync(join(desktopBuild, "tovra-render"), [...(paper ? ["--paper"] : []), krivky, join(scratch, name)]);
    const svg = await page.evaluate((p) => tovraPage.chartSvg(p), paper);
    assert.equal(svg, readFileSync(join(scratch, name), "utf8"), `${name} differs from tovra-render's`);
  }
  await press(["Enter"]);
  const png = Buffer.from(await page.evaluate(async () => Array.from(await tovraPage.screenPng(3, true))));
  const expected = join(scratch, "krivky-paper-3.png");
  execFileSync(join(desktopBuild, "tovra-render"), ["--paper", "--scale", "3", krivky, expected]);
  const result = await pngDifferences(png, readFileSync(expected));
  assert.deepEqual(result.sizes, [[1920, 1440], [1920, 1440]]);
  assert.equal(result.count, 0, "the page's paper PNG differs from tovra-render's");
  // 96 dots per inch times 3, in dots per metre, after the header chunk.
  const phys = png.indexOf("pHYs");
  assert.equal(phys, 37);
  assert.equal(png.readUInt32BE(phys + 4), Math.round((96 * 3) / 0.0254));
  // The chart is still there for its key.
  await assertCanvasShows(renderPng(krivky, "krivky.png"));
});

test("a bad document loaded from the computer shows the report, and the program ends", { timeout }, async () => {
  await openPage();
  const lines = readFileSync(join(examples, "default.tov"), "latin1").split("\r\n");
  lines[0] = "modra";
  lines[5] = "-";
  const bad = Buffer.from(lines.join("\r\n"), "latin1");
  writeFileSync(join(scratch, "BAD.tov"), bad);
  const upload = await page.$("#upload");
  await upload.uploadFile(join(scratch, "BAD.tov"));
  await page.waitForFunction(() => tovraPage.documentNames().includes("BAD.tov"));
  await page.focus("#screen");
  const keys = ["Enter", "ArrowRight", "Enter", { text: "BAD" }, "Enter"];
  await press(keys);
  const desktop = runDesktop(keys, { "BAD.tov": bad }, "report.png");
  assert.equal(desktop.exit, "exit 2");
  assert.equal(await page.evaluate(() => tovraPage.exitCode), 2);
  const shownText = await page.evaluate(() => tovraPage.consoleText());
  assert.deepEqual(shownText, desktop.console);
  assert.ok(shownText.some((row) => row.includes("modra")), "the report names the bad line");
  await assertCanvasShows(join(desktop.folder, "report.png"));
  await page.waitForSelector("#restart:not([hidden])");
  assert.match(await page.$eval("#status", (e) => e.textContent), /Program skoncil s kodem 2/);
});

test('after "Konec" the page says the program ended and starts it again', { timeout }, async () => {
  await openPage();
  await press(["Enter", ...times(2, "ArrowRight"), "Enter"]);
  assert.equal(await page.evaluate(() => tovraPage.exitCode), 0);
  const shownText = await page.evaluate(() => tovraPage.consoleText());
  assert.equal(shownText[0], "Konec programu ...");
  await page.waitForSelector("#restart:not([hidden])");
  assert.match(await page.$eval("#status", (e) => e.textContent), /^Program skoncil\./);
  await Promise.all([page.waitForNavigation(), page.click("#restart")]);
  await page.waitForFunction(() => window.tovraPage && tovraPage.titleShownAt !== null, { timeout: 60000 });
  assert.equal(await page.evaluate(() => tovraPage.exitCode), null);
});

// The box "Pocitat vzorce": ticking it starts the page again with --formulas, which the
// title shows, and "x^2/10" typed on the curve page draws the parabola as
// tovra-render --formulas draws the same document; ?formulas=1 in the address does the
// same without the box, and the box unticked draws 5 sin x again.
test("the formulas box and ?formulas=1 draw a typed formula", { timeout }, async () => {
  const started = () =>
    page.waitForFunction(() => window.tovraPage && tovraPage.titleShownAt !== null, { timeout: 60000 });
  await openPage();
  assert.equal(await page.title(), "tovra");
  await Promise.all([page.waitForNavigation({ waitUntil: "load" }), page.click("#formulas")]);
  await started();
  await page.focus("#screen");
  assert.equal(await page.title(), "tovra (vzorce)");
  assert.equal(await page.$eval("#formulas", (box) => box.checked), true);
  const toFunkce = ["Enter", "Enter", ...times(3, "ArrowRight"), "Enter", "End", "Enter", ...times(3, "ArrowDown"), "ArrowRight"];
  await press([...toFunkce, "Enter", { text: "x^2/10" }, "Enter", "Home", "Enter", "Enter", ...times(5, "ArrowRight"), "Enter"]);
  const lines = readFileSync(join(examples, "default.tov"), "latin1").split("\r\n");
  lines[149] = "x^2/10";  // curve 1's formula
  const parabola = join(scratch, "PARAB.tov");
  writeFileSync(parabola, Buffer.from(lines.join("\r\n"), "latin1"));
  const png = join(scratch, "parab.png");
  execFileSync(join(desktopBuild, "tovra-render"), ["--formulas", parabola, png]);
  await assertCanvasShows(png);

  // Unticked, and the address asks for the switch instead.
  await Promise.all([page.waitForNavigation({ waitUntil: "load" }), page.click("#formulas")]);
  await started();
  assert.equal(await page.title(), "tovra");
  await page.goto(address + "?formulas=1", { waitUntil: "load" });
  await started();
  assert.equal(await page.title(), "tovra (vzorce)");
  await page.goto(address, { waitUntil: "load" });
  await started();
  assert.equal(await page.title(), "tovra");
});
