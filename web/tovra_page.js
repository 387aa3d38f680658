// The page's side of tovra's web back end (src/platform/backends/web/web_backend.cpp). This file is
// put in front of the generated tovra.js, so it sees the module's FS, IDBFS, HEAPU8 and
// exports. The page (index.html) holds a canvas#screen inside div#stage, p#position under
// it, the key bar div#keys (its buttons with data-key, button#typing-key and
// input#typing), the controls input#upload, select#documents, button#download, the
// picture's select#picture-format, select#picture-scale, select#picture-colours and
// button#picture, input#formulas, button#keys-toggle, p#status and button#restart.

var tovraPage = (function () {
  "use strict";

  const width = 640;
  const height = 480;
  // The program's current folder, kept in the browser's storage (IndexedDB).
  const folder = "/tovra";
  // Where the help file and the sample documents are packed into tovra.js.
  const packed = "/packed";
  const documentName = /^[A-Za-z0-9]{1,8}\.tov$/;

  const page = {
    // For the tests and the curious: when the title screen first waited for a key, how
    // many key waits there were, whether the program waits for a key now, the time of
    // the last key given to the program and of the last screen shown, and how it ended.
    titleShownAt: null,
    keyWaits: 0,
    waitingForKey: false,
    lastKeyAt: null,
    lastFrameAt: null,
    exitCode: null,
  };

  let canvas = null;
  let context = null;
  let image = null;
  let wakeUp = null;
  let graphicsOpened = false;
  // Keys reach the program only once it runs.
  let running = false;

  function element(id) {
    return document.getElementById(id);
  }

  function say(text) {
    element("status").textContent = text;
  }

  // --- The screen ---------------------------------------------------------------

  // As large as the window allows, whole and centred: the largest whole number of device
  // pixels per pixel when that fills at least 85 % of the fitting size (crisp and even),
  // otherwise the fitting size itself, drawn pixelated.
  function pictureScale(roomWidth, roomHeight) {
    const fitting = Math.min(roomWidth / width, roomHeight / height);
    const whole = Math.floor(fitting);
    return whole >= 1 && whole >= 0.85 * fitting ? whole : fitting;
  }

  function fitCanvas() {
    if (!canvas) return;
    const stage = element("stage");
    const full = document.fullscreenElement === stage;
    const ratio = window.devicePixelRatio || 1;
    const below = ["position", "keys", "controls", "status"].reduce((sum, id) => sum + element(id).offsetHeight, 0);
    const room = full
      ? { w: window.innerWidth, h: window.innerHeight }
      : { w: stage.clientWidth, h: Math.max(height / 4, window.innerHeight - below) };
    const scale = pictureScale(room.w * ratio, room.h * ratio);
    canvas.style.width = (width * scale) / ratio + "px";
    canvas.style.height = (height * scale) / ratio + "px";
  }

  page.openScreen = function (title) {
    document.title = title;
    graphicsOpened = true;
  };

  page.showFrame = function (address) {
    image.data.set(HEAPU8.subarray(address, address + width * height * 4));
    context.putImageData(image, 0, 0);
    page.lastFrameAt = performance.now();
  };

  function toggleFullScreen() {
    const stage = element("stage");
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else if (stage.requestFullscreen) {
      stage.requestFullscreen().catch(function () {});
    }
  }

  // --- Keys ---------------------------------------------------------------------

  page.waitForKey = function (wake) {
    page.keyWaits += 1;
    if (page.titleShownAt === null && graphicsOpened) page.titleShownAt = performance.now();
    refreshDocumentList();
    refreshPictureChoice();
    wakeUp = wake;
    page.waitingForKey = true;
  };

  function isControl(target) {
    return target && target !== canvas && /^(INPUT|SELECT|BUTTON|TEXTAREA|A)$/.test(target.tagName);
  }

  function accepting() {
    return running && page.exitCode === null;
  }

  // Codes were queued: the program goes on if it waits for a key.
  function keyGiven() {
    page.lastKeyAt = performance.now();
    if (wakeUp) {
      const wake = wakeUp;
      wakeUp = null;
      page.waitingForKey = false;
      wake();
    }
  }

  // A key by its KeyboardEvent `code` and `key`: 0 when it is not the program's, 1 when
  // it gave codes, 2 for the full-screen toggle.
  function giveKey(code, key, alt, control, meta) {
    stringToUTF8(code + "\n" + key, _tovra_key_text(), 4096);
    const taken = _tovra_key(alt ? 1 : 0, control ? 1 : 0, meta ? 1 : 0);
    if (taken === 1) keyGiven();
    return taken;
  }

  // Typed characters that came without key events.
  function giveText(text) {
    if (!accepting() || !text) return;
    stringToUTF8(text, _tovra_key_text(), 4096);
    if (_tovra_text() === 1) keyGiven();
  }

  function onKeyDown(event) {
    const typing = event.target === element("typing");
    if (!accepting() || (isControl(event.target) && !typing)) return;
    // A phone's keyboard may leave `code` empty for the keys it names (Enter, Backspace).
    const taken = giveKey(event.code || event.key, event.key, event.altKey, event.ctrlKey, event.metaKey);
    if (taken === 0) return;
    event.preventDefault();
    if (taken === 2) toggleFullScreen();
  }

  // --- The pointer and touch ----------------------------------------------------

  // The picture pixel under a pointer event, or null off the picture.
  function picturePixel(event) {
    const box = canvas.getBoundingClientRect();
    const x = Math.floor(((event.clientX - box.left) * width) / box.width);
    const y = Math.floor(((event.clientY - box.top) * height) / box.height);
    return x >= 0 && x < width && y >= 0 && y < height ? { x, y } : null;
  }

  // The pointer actions of the program: 0 click, 1 right click, 2/3 wheel up/down, 4/5
  // the same with Shift.
  function givePointer(action, event) {
    const at = picturePixel(event);
    if (!accepting() || !at) return;
    if (_tovra_pointer(action, at.x, at.y) === 1) keyGiven();
  }

  function onPointerDown(event) {
    if (event.button === 0) givePointer(0, event);
    else if (event.button === 2) givePointer(1, event);
    else return;
    event.preventDefault();
    canvas.focus();
  }

  // One step of the wheel is 100 pixels of scrolling, so that a touchpad's many small
  // deltas do not race through the values; one event gives one step at most, since the
  // keys of a step are worked out for the screen as it is now. With Shift some browsers
  // scroll sideways.
  let wheelRest = 0;
  function onWheel(event) {
    event.preventDefault();
    const delta = event.deltaY !== 0 ? event.deltaY : event.shiftKey ? event.deltaX : 0;
    wheelRest += delta * (event.deltaMode === 1 ? 40 : event.deltaMode === 2 ? 800 : 1);
    if (Math.abs(wheelRest) < 100) return;
    const up = wheelRest < 0;
    wheelRest = 0;
    givePointer((up ? 2 : 3) + (event.shiftKey ? 2 : 0), event);
  }

  function onPointerMove(event) {
    if (!running) return;
    const at = picturePixel(event);
    _tovra_pointer_move(at ? at.x : -1, at ? at.y : -1);
  }

  page.showReadout = function (text) {
    element("position").textContent = text;
  };

  // --- The key bar --------------------------------------------------------------

  // Without a keyboard (a phone, a tablet) the bar is shown; otherwise a button shows it.
  function showKeyBar(shown) {
    element("keys").hidden = !shown;
    element("keys-toggle").setAttribute("aria-pressed", shown ? "true" : "false");
    fitCanvas();
  }

  function startKeyBar() {
    const noKeyboard = window.matchMedia("(hover: none) and (pointer: coarse)").matches;
    showKeyBar(noKeyboard);
    element("keys-toggle").addEventListener("click", function () {
      showKeyBar(element("keys").hidden);
    });
    for (const button of element("keys").querySelectorAll("button[data-key]")) {
      // Pressed without taking the focus from where typing goes.
      button.addEventListener("pointerdown", (event) => event.preventDefault());
      button.addEventListener("click", function () {
        if (accepting()) giveKey(button.dataset.key, button.dataset.key, false, false, false);
      });
    }
    // The device's own keyboard types into a field of its own; what arrives there goes
    // to the program as typed characters, and the field is emptied again.
    const typing = element("typing");
    element("typing-key").addEventListener("click", function () {
      typing.focus();
    });
    typing.addEventListener("input", function (event) {
      if (event.isComposing) return;
      if (event.inputType === "deleteContentBackward") giveKey("Backspace", "Backspace", false, false, false);
      else if (event.inputType === "insertLineBreak") giveKey("Enter", "Enter", false, false, false);
      else giveText(typing.value);
      typing.value = "";
    });
    typing.addEventListener("compositionend", function () {
      giveText(typing.value);
      typing.value = "";
    });
    // A paste anywhere on the page but in its controls.
    document.addEventListener("paste", function (event) {
      if (isControl(event.target) && event.target !== typing) return;
      event.preventDefault();
      giveText(event.clipboardData.getData("text"));
    });
  }

  // --- Files --------------------------------------------------------------------

  // A store that has not ended by then has failed: a commit that the browser aborts
  // (its storage full) may never call back.
  const storeTimeout = 5000;
  let storing = null; // the store under way
  let queued = null; // the one after it, for what was written meanwhile
  let whenStoreEnds = null; // how the store under way ends
  let lastStoreError = null;

  function isStorageFull(error) {
    return Boolean(error) && (error.name === "QuotaExceededError" || /quota/i.test(String(error.message || error)));
  }

  function reportStore(error) {
    const failedBefore = lastStoreError !== null;
    lastStoreError = error;
    if (error) {
      say(
        isStorageFull(error)
          ? "Uloziste prohlizece je plne: dokumenty nelze ulozit. Uvolnete misto v prohlizeci."
          : "Dokumenty nelze ulozit do uloziste prohlizece: " + error,
      );
    } else if (failedBefore) {
      say("Dokumenty jsou opet ulozeny v prohlizeci.");
    }
  }

  // The file system's store listens only for a request's error and the commit; an
  // aborted commit is heard here, on the database's transactions.
  function hearAborts() {
    const db = IDBFS.dbs[folder];
    if (!db || db.tovraHearsAborts) return;
    db.tovraHearsAborts = true;
    const transaction = db.transaction.bind(db);
    db.transaction = function () {
      const made = transaction.apply(null, arguments);
      made.addEventListener("abort", function () {
        if (whenStoreEnds) whenStoreEnds(made.error || new Error("the commit was aborted"));
      });
      return made;
    };
  }

  // One store of the folder into IndexedDB: true when it went through.
  function storeOnce() {
    return new Promise(function (resolve) {
      let timer = null;
      const end = function (error) {
        if (whenStoreEnds !== end) return;
        whenStoreEnds = null;
        clearTimeout(timer);
        reportStore(error);
        resolve(!error);
      };
      whenStoreEnds = end;
      timer = setTimeout(function () {
        end(new Error("the browser's storage did not answer"));
      }, storeTimeout);
      try {
        hearAborts();
        FS.syncfs(false, function (error) {
          end(error || null);
        });
      } catch (error) {
        end(error);
      }
    });
  }

  // Writes the folder to IndexedDB; resolves true when everything written before the
  // call is stored, false when that failed. A call during a store is served by one more.
  page.storeFiles = function () {
    if (!storing) {
      storing = storeOnce().finally(function () {
        storing = null;
      });
      return storing;
    }
    if (!queued) {
      queued = storing.then(function () {
        queued = null;
        return page.storeFiles();
      });
    }
    return queued;
  };

  // Resolves once everything written so far is stored (or has failed to be).
  page.whenStored = function () {
    const pending = queued || storing;
    return pending ? pending.then(page.whenStored) : Promise.resolve();
  };

  // A name as the page shows it: a long one cut to a readable length.
  function readableName(name) {
    const longest = 40;
    return name.length <= longest ? name : name.slice(0, longest - 1) + "\u2026";
  }

  page.documentNames = function () {
    return FS.readdir(folder)
      .filter(function (name) {
        return documentName.test(name) && FS.isFile(FS.stat(folder + "/" + name).mode);
      })
      .sort();
  };

  page.readDocument = function (name) {
    return FS.readFile(folder + "/" + name);
  };

  page.consoleText = function () {
    const rows = [];
    for (let row = 1; row <= 25; ++row) rows.push(UTF8ToString(_tovra_console_row(row)));
    return rows;
  };

  function refreshDocumentList() {
    const list = element("documents");
    const chosen = list.value;
    const names = page.documentNames();
    if (names.join("/") === Array.from(list.options, (o) => o.value).join("/")) return;
    list.textContent = "";
    for (const name of names) {
      const option = document.createElement("option");
      option.value = option.textContent = name;
      list.appendChild(option);
    }
    if (names.includes(chosen)) list.value = chosen;
    element("download").disabled = names.length === 0;
  }

  // The document name a file from the computer is stored under: its own when it is one
  // (the extension in small letters, as the program looks for it), otherwise one made
  // from it: the extension dropped, letters without their accents, only letters and
  // digits kept, the first eight of them ("h1b-lab1.tov" gives "h1blab1.tov").
  page.documentNameFor = function (fileName) {
    const own = fileName.replace(/\.tov$/i, ".tov");
    if (documentName.test(own)) return own;
    const stem = fileName
      .replace(/\.[^.]*$/, "")
      .normalize("NFD")
      .replace(/[^A-Za-z0-9]/g, "")
      .slice(0, 8);
    return (stem || "dokument") + ".tov";
  };

  // A document from the computer into the folder. One of the same name already there is
  // replaced only when the user says so.
  function upload(file) {
    const name = page.documentNameFor(file.name);
    const shownAs = name === file.name ? name : '"' + readableName(file.name) + '" jako ' + name;
    if (FS.analyzePath(folder + "/" + name).exists &&
        !window.confirm("Dokument " + name + " uz existuje. Nahradit ho dokumentem \"" + readableName(file.name) + "\"?")) {
      say("Dokument " + shownAs + " nebyl nahran; " + name + " zustava, jak byl.");
      return Promise.resolve();
    }
    return file.arrayBuffer().then(function (bytes) {
      FS.writeFile(folder + "/" + name, new Uint8Array(bytes));
      refreshDocumentList();
      element("documents").value = name;
      return page.storeFiles().then(function (stored) {
        // A failed store has said why; the document is there until the page is left.
        if (stored) say("Dokument " + shownAs + " je nahran; otevrete ho prikazem Otevrit.");
        else
          say(
            "Dokument " + shownAs + " nelze ulozit do uloziste prohlizece" +
              (isStorageFull(lastStoreError) ? ", je plne" : "") + "; zustava tu jen do zavreni stranky.",
          );
      });
    });
  }

  function download() {
    const name = element("documents").value;
    if (!name) return;
    offer(new Blob([page.readDocument(name)], { type: "application/octet-stream" }), name);
  }

  // The folder as the last visit left it, then the packed files: the help file always
  // (so that a newer one replaces it), a sample document only where none of its name is.
  page.installFiles = function () {
    const names = FS.readdir(packed).filter(function (name) {
      return name !== "." && name !== "..";
    });
    for (const name of names) {
      const target = folder + "/" + name;
      const present = FS.analyzePath(target).exists;
      if (name === "tovra.hlp" || !present) FS.writeFile(target, FS.readFile(packed + "/" + name));
    }
    FS.chdir(folder);
    running = true;
  };

  // --- Pictures -----------------------------------------------------------------

  // The chart's SVG exists only while a document is open.
  function refreshPictureChoice() {
    const format = element("picture-format");
    const open = _tovra_document_open() !== 0;
    format.options[1].disabled = !open;
    if (!open && format.value === "svg") format.value = "png";
    element("picture-scale").disabled = format.value !== "png";
  }

  function offer(blob, name) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () {
      URL.revokeObjectURL(link.href);
    }, 1000);
  }

  let crcTable = null;
  function crc32(bytes) {
    if (!crcTable) {
      crcTable = new Uint32Array(256);
      for (let n = 0; n < 256; ++n) {
        let c = n;
        for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
        crcTable[n] = c >>> 0;
      }
    }
    let c = 0xffffffff;
    for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  }

  // The PNG with its physical size, as tovra-render writes it: a pHYs chunk of 96 dots
  // per inch times the scale, right after the header chunk.
  function withPhysicalSize(png, scale) {
    const perMetre = Math.round((96 * scale) / 0.0254);
    const chunk = new Uint8Array(21);
    const view = new DataView(chunk.buffer);
    view.setUint32(0, 9);
    chunk.set([0x70, 0x48, 0x59, 0x73], 4); // "pHYs"
    view.setUint32(8, perMetre);
    view.setUint32(12, perMetre);
    chunk[16] = 1; // per metre
    view.setUint32(17, crc32(chunk.subarray(4, 17)));
    const headerEnd = 8 + 25;
    const out = new Uint8Array(png.length + chunk.length);
    out.set(png.subarray(0, headerEnd), 0);
    out.set(chunk, headerEnd);
    out.set(png.subarray(headerEnd), headerEnd + chunk.length);
    return out;
  }

  // The screen in whole pixels, scale times as large.
  page.screenPng = function (scale, paper) {
    const pixels = HEAPU8.subarray(_tovra_picture_rgba(paper ? 1 : 0));
    const source = document.createElement("canvas");
    source.width = width;
    source.height = height;
    const picture = source.getContext("2d").createImageData(width, height);
    picture.data.set(pixels.subarray(0, width * height * 4));
    source.getContext("2d").putImageData(picture, 0, 0);
    const target = document.createElement("canvas");
    target.width = width * scale;
    target.height = height * scale;
    const draw = target.getContext("2d");
    draw.imageSmoothingEnabled = false;
    draw.drawImage(source, 0, 0, width * scale, height * scale);
    return new Promise(function (resolve) {
      target.toBlob(function (blob) {
        blob.arrayBuffer().then(function (bytes) {
          resolve(withPhysicalSize(new Uint8Array(bytes), scale));
        });
      }, "image/png");
    });
  };

  page.chartSvg = function (paper) {
    return UTF8ToString(_tovra_chart_svg(paper ? 1 : 0));
  };

  function downloadPicture() {
    if (!running || page.exitCode !== null) return;
    const paper = element("picture-colours").value === "paper";
    if (element("picture-format").value === "svg") {
      const svg = page.chartSvg(paper);
      if (svg === "") {
        say("Graf lze stahnout jen u otevreneho dokumentu se spravnymi vzorci.");
        return;
      }
      offer(new Blob([svg], { type: "image/svg+xml" }), paper ? "graf-papir.svg" : "graf.svg");
      return;
    }
    const scale = Number(element("picture-scale").value);
    page.screenPng(scale, paper).then(function (png) {
      offer(new Blob([png], { type: "image/png" }), paper ? "tovra-papir.png" : "tovra.png");
    });
  }

  // --- The end ------------------------------------------------------------------

  page.programEnded = function (exitCode) {
    page.exitCode = exitCode;
    page.waitingForKey = false;
    page.storeFiles().then(function () {
      const why = exitCode === 0 ? "" : " s kodem " + exitCode;
      say("Program skoncil" + why + ". Dokumenty zustavaji ulozeny v prohlizeci.");
      const again = element("restart");
      again.hidden = false;
      again.focus();
    });
  };

  // --- Start --------------------------------------------------------------------

  page.start = function () {
    canvas = element("screen");
    canvas.width = width;
    canvas.height = height;
    context = canvas.getContext("2d");
    image = context.createImageData(width, height);
    context.fillStyle = "#000";
    context.fillRect(0, 0, width, height);
    fitCanvas();
    window.addEventListener("resize", fitCanvas);
    document.addEventListener("fullscreenchange", fitCanvas);
    window.addEventListener("keydown", onKeyDown);
    canvas.addEventListener("pointerdown", onPointerDown);
    canvas.addEventListener("pointermove", onPointerMove);
    canvas.addEventListener("pointerleave", onPointerMove);
    canvas.addEventListener("wheel", onWheel, { passive: false });
    canvas.addEventListener("contextmenu", (event) => event.preventDefault());
    startKeyBar();
    // After one visit the page starts without the network.
    if ("serviceWorker" in navigator) navigator.serviceWorker.register("service-worker.js").catch(function () {});
    element("upload").addEventListener("change", function (event) {
      const files = Array.from(event.target.files);
      event.target.value = "";
      files.reduce((done, file) => done.then(() => upload(file)), Promise.resolve()).then(function () {
        canvas.focus();
      });
    });
    element("download").addEventListener("click", function () {
      download();
      canvas.focus();
    });
    element("picture").addEventListener("click", function () {
      downloadPicture();
      canvas.focus();
    });
    element("picture-format").addEventListener("change", refreshPictureChoice);
    element("restart").addEventListener("click", function () {
      location.reload();
    });
    // Leaving the page with unsaved changes asks first, with the browser's own question;
    // once the program has ended there is nothing left to lose.
    window.addEventListener("beforeunload", function (event) {
      if (!running || page.exitCode !== null || !_tovra_unsaved_work()) return;
      event.preventDefault();
      event.returnValue = "";
    });
    watchFormulasBox();
    // Keep the folder in IndexedDB for the next visit, even if the tab is closed
    // between two key waits.
    document.addEventListener("visibilitychange", function () {
      if (document.visibilityState === "hidden") page.storeFiles();
    });
    canvas.focus();
  };

  // --- Evaluated formulas ---------------------------------------------------------

  // tovra --formulas: asked for with ?formulas=1 (or turned off with ?formulas=0) in the
  // address, so that a link can carry it, otherwise as the box was last left.
  const formulasKey = "tovra.formulas";
  page.formulasWanted = function () {
    const asked = new URLSearchParams(location.search).get("formulas");
    if (asked === "1" || asked === "0") return asked === "1";
    try {
      return localStorage.getItem(formulasKey) === "1";
    } catch (error) {
      return false;
    }
  };

  // The switch is a start-up option of the program: a change of the box starts the page
  // again, with the documents stored first.
  function watchFormulasBox() {
    const box = element("formulas");
    box.checked = page.formulasWanted();
    box.addEventListener("change", function () {
      try {
        localStorage.setItem(formulasKey, box.checked ? "1" : "0");
      } catch (error) {
        say("Volbu nelze ulozit v prohlizeci: " + error);
      }
      const address = new URL(location.href);
      address.searchParams.delete("formulas");
      const reload = function () {
        location.replace(address.href);
      };
      if (running) page.storeFiles().then(reload, reload);
      else reload();
    });
  }

  return page;
})();

if (tovraPage.formulasWanted()) Module["arguments"] = ["--formulas"];

Module["onAbort"] = function (what) {
  document.getElementById("status").textContent = "tovra se zastavil: " + what;
};

Module["preRun"] = (Module["preRun"] || []).concat(function () {
  tovraPage.start();
  FS.mkdir("/tovra");
  FS.mount(IDBFS, {}, "/tovra");
  addRunDependency("tovra-folder");
  FS.syncfs(true, function (error) {
    if (error) document.getElementById("status").textContent = "Uloziste prohlizece nelze cist: " + error;
    removeRunDependency("tovra-folder");
  });
  // The packed files exist once the runtime is up, just before main.
  addOnPreMain(tovraPage.installFiles);
});
