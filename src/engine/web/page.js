// The page around the game: the save folder, the single tab, the loading and stopped
// covers, and what the game needs from the page when it is hidden or goes away.
//
// The save folder /save is emscripten's in-memory file system, copied to and from the
// browser's IndexedDB. Before the game starts it is filled from IndexedDB; afterwards it
// is copied back at least once a second, when the game asks (after a tap), and, when the
// page is hidden or unloaded, synchronously in one transaction: an asynchronous copy
// started then never finishes.

Module.preRun = Module.preRun || [];
// Begun as soon as the script runs (preInit), not once the module is compiled and the
// data package has arrived (preRun): a returning visit's reads then overlap both.
Module.preInit = Module.preInit || [];
Module.preInit.push(function () {
  addRunDependency('save-folder');
  Module.setStatus('Opening your saved game…');
  holdTheTab(function (held) {
    if (!held) {
      Module.showStopped('The game is already open in another tab of this browser.',
                         'Play on there, or close that tab and reload this one.');
      return;  // the game never starts here, so it cannot overwrite the other tab's progress
    }
    FS.mkdir('/save');
    FS.mount(IDBFS, {}, '/save');
    FS.syncfs(true, function (err) {
      if (err) {
        // Without the stored copy the game starts afresh in memory; it must then never be
        // copied over what the browser may still hold.
        console.error('The saved game could not be read from IndexedDB: ' + err);
        Module.storageBroken = true;
        Module.showNotice('Your progress cannot be kept in this browser (storage unavailable).');
      } else {
        setInterval(Module.persist, 1000);
        if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
      }
      removeRunDependency('save-folder');
    });
  });
});

// One game per browser profile: two tabs would each keep their own copy and the last to
// save would silently overwrite the other. A reloading tab may still hold the lock for a
// moment, so wait a little for it before refusing.
function holdTheTab(done) {
  if (!navigator.locks || !window.AbortController) { done(true); return; }
  var wait = new AbortController();
  var timer = setTimeout(function () { wait.abort(); }, 3000);
  navigator.locks.request('idlefactory-save', { signal: wait.signal }, function () {
    clearTimeout(timer);
    done(true);
    return new Promise(function () {});  // held for the life of the page
  }).catch(function () { done(false); });
}

Module.persist = function () {
  if (Module.storageBroken || !IDBFS.dbs['/save']) return;
  var s = Module.sync || (Module.sync = {});
  if (s.busy) { s.again = true; return; }
  s.busy = true;
  FS.syncfs(false, function (err) {
    s.busy = false;
    if (err) console.error('Saving to IndexedDB failed: ' + err);
    if (s.again) { s.again = false; Module.persist(); }
  });
};

// Queues every file of the save folder into one IndexedDB transaction before returning,
// in the records IDBFS itself writes (same timestamps, so its next sync sees them as done).
Module.flushNow = function () {
  var db = IDBFS.dbs['/save'];
  if (Module.storageBroken || !db) return;
  try {
    var tx = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
    var store = tx.objectStore(IDBFS.DB_STORE_NAME);
    FS.readdir('/save').forEach(function (name) {
      var path = '/save/' + name, st = FS.stat(path);
      if (name === '.' || name === '..' || !FS.isFile(st.mode)) return;
      store.put({ timestamp: st.mtime, mode: st.mode,
                  contents: MEMFS.getFileDataAsTypedArray(FS.lookupPath(path).node) }, path);
    });
    if (tx.commit) tx.commit();
  } catch (e) {
    console.error('Saving to IndexedDB failed: ' + e);
  }
};

addEventListener('pagehide', function () { if (Module._idlefactory_page_hidden) Module._idlefactory_page_hidden(); });
addEventListener('pageshow', function (e) { if (e.persisted && Module._idlefactory_page_shown) Module._idlefactory_page_shown(); });

Module.showStopped = function (why, detail) {
  document.getElementById('loading').hidden = true;
  document.getElementById('why').textContent = why;
  document.getElementById('detail').textContent = detail || Module.lastError || '';
  document.getElementById('stopped').hidden = false;
  window.gameStopped = why;
};
Module.showNotice = function (text) {
  var n = document.getElementById('notice');
  n.textContent = text;
  n.hidden = false;
};
Module.printErr = function (text) {
  console.error(text);
  if (/^idlefactory: /.test(text)) Module.lastError = text.replace(/^idlefactory: /, '');
};
Module.onAbort = function (what) {
  Module.showStopped('The game stopped unexpectedly. Reload the page to play on.', String(what || ''));
};

// The page's cover goes once the game draws (its own loading screen first).
(function waitForTheGame() {
  if (window.gameState && window.gameState.drawing) {
    document.getElementById('loading').hidden = true;
    return;
  }
  if (!window.gameStopped) setTimeout(waitForTheGame, 100);
})();

// WebGL can lose its context (a phone reclaiming the GPU); the game cannot redraw then.
Module.canvas.addEventListener('webglcontextlost', function (e) {
  e.preventDefault();
  Module.showStopped('The display was lost. Reload the page to play on.');
});

// A page's sound may start only inside a user gesture. A tap's gesture is its touchend
// (touchstart does not count, and the game's touch handling keeps the browser from making
// mouse events of it), a click's its mousedown. Phones also suspend or interrupt the sound
// when the page goes to the background, so every gesture tries again.
function resumeSound() {
  var audio = Module.SDL2 && Module.SDL2.audioContext;
  if (audio && audio.state !== 'running' && audio.state !== 'closed') audio.resume().catch(function () {});
}
['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function (type) {
  addEventListener(type, resumeSound, true);
});

// Progress carried in and out as a code: the clipboard, a downloaded file and a field over
// the game to paste or type a code into. Each request comes with a number that its answer
// goes back to the game with.
function answerClipboard(id, ok, text) {
  Module.ccall('idlefactory_clipboard_done', null, ['number', 'number', 'string'], [id, ok ? 1 : 0, text]);
}
// A page that is not focused or has no permission is refused by navigator.clipboard; the
// older copy command still works inside the tap that asked for it.
function copyByCommand(text) {
  var area = document.createElement('textarea');
  area.value = text;
  area.setAttribute('readonly', '');
  area.style.cssText = 'position:fixed;left:-9999px;top:0;opacity:0';
  document.body.appendChild(area);
  area.select();
  var done = false;
  try { done = document.execCommand('copy'); } catch (e) { done = false; }
  document.body.removeChild(area);
  return done;
}
Module.clipboardWrite = function (id, text) {
  if (!navigator.clipboard || !navigator.clipboard.writeText) {
    answerClipboard(id, copyByCommand(text), 'This browser has no clipboard for the page');
    return;
  }
  navigator.clipboard.writeText(text).then(function () { answerClipboard(id, true, ''); }, function (e) {
    if (copyByCommand(text)) answerClipboard(id, true, '');
    else answerClipboard(id, false, 'The browser refused the clipboard (' + (e && e.name || e) + ')');
  });
};
Module.clipboardRead = function (id) {
  if (!navigator.clipboard || !navigator.clipboard.readText) {
    answerClipboard(id, false, 'This browser does not let the page read the clipboard');
    return;
  }
  navigator.clipboard.readText().then(function (text) {
    if (text) answerClipboard(id, true, text);
    else answerClipboard(id, false, 'The clipboard is empty');
  }, function (e) {
    answerClipboard(id, false, 'The browser refused the clipboard (' + (e && e.name || e) + ')');
  });
};
Module.downloadText = function (name, text) {
  try {
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([text], { type: 'text/plain' }));
    link.download = name;
    link.style.display = 'none';
    document.body.appendChild(link);
    link.click();
    document.body.removeChild(link);
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
    return true;
  } catch (e) {
    console.error('The download failed: ' + e);
    return false;
  }
};
// The field is a real text area, so the phone's keyboard, its paste menu and a long press
// work as everywhere else; the game waits until OK or Cancel.
Module.enterText = function (id, prompt) {
  var cover = document.getElementById('entry');
  if (!cover) {
    cover = document.createElement('div');
    cover.id = 'entry';
    cover.style.cssText = 'position:fixed;inset:0;display:flex;flex-direction:column;align-items:center;' +
      'justify-content:center;gap:14px;padding:20px;background:#2b2238e6;font:600 17px/1.4 "DejaVu Sans",system-ui,sans-serif;color:#fff';
    cover.innerHTML = '<label id="entry-prompt" for="entry-text"></label>' +
      '<textarea id="entry-text" rows="6" spellcheck="false" autocomplete="off" autocapitalize="off" ' +
      'style="width:min(88vw,420px);font:15px/1.3 monospace;padding:10px;border-radius:10px;border:3px solid #6b3f2a;' +
      'background:#fff5dc;color:#2a1715;word-break:break-all"></textarea>' +
      '<div style="display:flex;gap:14px"><button id="entry-cancel" type="button">Cancel</button>' +
      '<button id="entry-ok" type="button">OK</button></div>';
    document.body.appendChild(cover);
    cover.querySelectorAll('button').forEach(function (b) {
      b.style.cssText = 'min-width:120px;min-height:48px;font:700 18px "DejaVu Sans",system-ui,sans-serif;' +
        'border:0;border-radius:14px;color:#fff;background:' + (b.id === 'entry-ok' ? '#4caf3c' : '#8a7a99');
    });
  }
  var area = document.getElementById('entry-text');
  document.getElementById('entry-prompt').textContent = prompt;
  area.value = '';
  cover.hidden = false;
  cover.style.display = 'flex';
  function finish(entered) {
    cover.hidden = true;
    cover.style.display = 'none';
    document.getElementById('entry-ok').onclick = document.getElementById('entry-cancel').onclick = null;
    Module.ccall('idlefactory_text_entered', null, ['number', 'number', 'string'], [id, entered ? 1 : 0, area.value]);
    Module.canvas.focus();
  }
  document.getElementById('entry-ok').onclick = function () { finish(true); };
  document.getElementById('entry-cancel').onclick = function () { finish(false); };
  area.focus();
};

// After an import or a restore the game starts again on the new progress: the save folder
// goes to IndexedDB first, then the page reloads.
Module.restartGame = function () {
  window.gameRestarting = true;
  if (Module.storageBroken || !IDBFS.dbs['/save']) { location.reload(); return; }
  FS.syncfs(false, function (err) {
    if (err) console.error('Saving to IndexedDB failed: ' + err);
    location.reload();
  });
};
// A phone's back key pops the page's history. The game keeps an entry of its own on top,
// put back after every back, so that the key reaches the game (as its Escape: the topmost
// window closes) instead of leaving the page. On the main screen the game says so and
// asks for leaveOnNextBack: a second back soon after goes back past the game's entries.
// The entries are numbered (the page's own is 0), so that a pop tells a back from a forward.
Module.leaveOnNextBack = function (seconds) { Module.leaveBefore = performance.now() + 1000 * seconds; };
function holdTheBackKey() {
  if (!window.history || !history.pushState) return;
  var number = function (state) { return (state && state.idlefactory) || 0; };
  var at = number(history.state);  // a reload stays on the game's entry
  function hold() {
    if (at > 0 || window.gameStopped) return;
    history.pushState({ idlefactory: at + 1 }, '');
    at += 1;
  }
  // Chrome's back button skips an entry added before the player touched the page, so the
  // game's entry goes on with the first touch or key.
  if (navigator.userActivation && navigator.userActivation.hasBeenActive) hold();
  ['pointerup', 'touchend', 'keydown'].forEach(function (type) { addEventListener(type, hold, true); });
  addEventListener('popstate', function (e) {
    var to = number(e.state);
    var forward = to >= at;
    at = to;
    if (forward || window.gameStopped) return;
    if (Module.sideways) { hold(); return; }
    if (performance.now() < (Module.leaveBefore || 0)) {
      Module.leaveBefore = 0;
      history.go(-to - 1);  // past every entry of the game's
      return;
    }
    hold();
    if (Module._idlefactory_back) Module._idlefactory_back();
  });
}
Module.postRun = Module.postRun || [];
Module.postRun.push(function () { if (!window.gameStopped) holdTheBackKey(); });

// The mute key's hint is for a player with a keyboard: a phone shows it once a key is
// pressed (a keyboard plugged in or paired). A keyboard's own Back key also pops the
// history, which is the game's back already: it must not reach the game twice.
addEventListener('keydown', function (e) {
  Module.keyboardSeen = true;
  if (e.key === 'BrowserBack') e.stopPropagation();
}, true);

// A phone held on its side would show the upright game a few centimetres tall: the page
// asks to turn it, and the game pauses meanwhile. A desktop's wide window (a fine pointer)
// or a tablet (taller than a phone's side) keeps the framed view.
(function watchTheTurn() {
  if (!window.matchMedia) return;
  var sideways = matchMedia('(orientation: landscape) and (pointer: coarse) and (max-height: 500px)');
  function apply() {
    // A back pressed on the hint is dropped (the game stays, nothing closes when the phone
    // is turned back): the player looking at the hint cannot see what it would act on.
    Module.sideways = sideways.matches;
    document.getElementById('turn').hidden = !sideways.matches;
    if (Module._idlefactory_turned) Module._idlefactory_turned(sideways.matches ? 1 : 0);
  }
  if (sideways.addEventListener) sideways.addEventListener('change', apply); else sideways.addListener(apply);
  apply();
  Module.postRun.push(apply);  // the game is told once it runs
})();

// ?record=1: the game records this run (every command, frame time and checkpoint), and a
// link offers the recording as it stands for download; `idlefactory --replay FILE` plays
// it back on the desktop.
(function offerTheRecording() {
  if (new URLSearchParams(location.search).get('record') !== '1') return;
  var link = document.createElement('a');
  link.id = 'recording';
  link.href = '#';
  link.textContent = 'Download recording';
  link.style.cssText = 'position:fixed;right:8px;bottom:8px;z-index:20;padding:8px 12px;border-radius:6px;' +
                       'background:#000c;color:#fff;font:15px sans-serif;text-decoration:none';
  link.addEventListener('click', function (e) {
    e.preventDefault();
    var path = Module._idlefactory_recording ? UTF8ToString(Module._idlefactory_recording()) : '';
    if (!path) return;
    var url = URL.createObjectURL(new Blob([FS.readFile(path)], { type: 'application/octet-stream' }));
    var save = document.createElement('a');
    save.href = url;
    save.download = 'idlefactory-' + new Date().toISOString().replace(/[:.]/g, '-') + '.rpl';
    document.body.appendChild(save);
    save.click();
    save.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 10000);
  });
  if (document.body) document.body.appendChild(link);
  else addEventListener('DOMContentLoaded', function () { document.body.appendChild(link); });
})();

// The sounds come in a package of their own, asked for by the game once it has drawn
// (BrowserPage::FetchLateSounds): the first frame waits for none of their bytes, and the
// loading bar does not count them. The package (tools/webassets.py) is a 32-bit length,
// that much JSON naming each file and its size, then the files; they go under /assets
// beside the others, and the game is told. Checked whole before a file is written: a
// broken or cut-off package leaves the game silent, never with half a sound. Without the
// network (and no stored copy) the game plays on silent and asks again once back online.
Module.lateSounds = "idlefactory-sounds.data";
Module.fetchLateSounds = function () {
  if (Module.lateSoundsState === 'fetching' || Module.lateSoundsState === 'arrived') return;
  Module.lateSoundsState = 'fetching';
  fetch(Module.lateSounds, { credentials: 'same-origin' }).then(function (response) {
    if (!response.ok) throw new Error(Module.lateSounds + ': ' + response.status);
    return response.arrayBuffer();
  }).then(function (buffer) {
    Module.unpackLateSounds(buffer);
    Module.lateSoundsState = 'arrived';
    if (Module._idlefactory_sounds_arrived) Module._idlefactory_sounds_arrived();
  }).catch(function (e) {
    Module.lateSoundsState = 'missing';
    console.warn('The game\'s sounds could not be fetched (' + e + '); it plays without them for now');
    addEventListener('online', Module.fetchLateSounds, { once: true });
  });
};
// Throws, having written nothing, unless the whole package is as its list says.
Module.unpackLateSounds = function (buffer) {
  var length = buffer.byteLength >= 4 ? new DataView(buffer).getUint32(0, true) : -1;
  if (length < 0 || 4 + length > buffer.byteLength) throw new Error('the package is cut off');
  var files = JSON.parse(new TextDecoder().decode(new Uint8Array(buffer, 4, length)));
  var listed = 4 + length;
  var ok = Array.isArray(files) && files.every(function (f) {
    var fine = f && typeof f.path === 'string' && /^[\w-]+(\/[\w-][\w.-]*)+$/.test(f.path) &&
               Number.isInteger(f.size) && f.size >= 0;
    if (fine) listed += f.size;
    return fine;
  });
  if (!ok || listed !== buffer.byteLength) throw new Error('the package does not match its list of files');
  var at = 4 + length;
  files.forEach(function (f) {
    var path = '/assets/' + f.path;
    FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
    FS.writeFile(path, new Uint8Array(buffer, at, f.size));
    at += f.size;
  });
};

// The art a visit rasterised, kept for the next one (BrowserRasters): a cache, never
// progress, in an IndexedDB database of its own, read before the game starts beside the
// save folder. Anything wrong with it only means the art is rasterised again.
(function keepTheArt() {
  var DB = 'idlefactory-rasters', STORE = 'art', KEY = 'start';
  function open(done) {
    var req;
    try { req = indexedDB.open(DB, 1); } catch (e) { done(null); return; }
    req.onupgradeneeded = function () { req.result.createObjectStore(STORE); };
    req.onsuccess = function () { done(req.result); };
    req.onerror = function () { done(null); };
  }
  Module.preInit.push(function () {
    if (!window.indexedDB) return;
    addRunDependency('raster-cache');
    var finish = function (db) { if (db) db.close(); removeRunDependency('raster-cache'); };
    open(function (db) {
      if (!db) { finish(null); return; }
      try {
        var get = db.transaction(STORE).objectStore(STORE).get(KEY);
        get.onsuccess = function () {
          if (get.result instanceof ArrayBuffer) Module.keptRasters = new Uint8Array(get.result);
          finish(db);
        };
        get.onerror = function () { finish(db); };
      } catch (e) { finish(db); }
    });
  });
  Module.keepRasters = function (bytes) {
    open(function (db) {
      if (!db) return;
      try {
        var tx = db.transaction(STORE, 'readwrite');
        tx.objectStore(STORE).put(bytes.buffer, KEY);
        tx.oncomplete = tx.onerror = tx.onabort = function () { db.close(); };
      } catch (e) { db.close(); }
    });
  };
})();
