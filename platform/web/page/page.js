// The page around the game: loading progress, the preference record in IndexedDB, sound
// unlocking, suspend on hide, the back gesture as Escape, the offline cache, test hooks.
'use strict';
(function () {
  const params = new URLSearchParams(location.search);
  const memoryPrefs = params.get('prefs') === 'memory';
  const loading = document.getElementById('loading');
  const fill = document.getElementById('fill');
  const status = document.getElementById('status');

  // --- preferences: one record holding the whole store, written in one transaction per save
  let database = null;
  function openDatabase() {
    if (database) return database;
    database = new Promise((resolve, reject) => {
      const request = indexedDB.open('nonogram', 1);
      request.onupgradeneeded = () => request.result.createObjectStore('prefs');
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
    return database;
  }
  function loadPrefs() {
    if (memoryPrefs || !window.indexedDB) return Promise.resolve('');
    return openDatabase().then((db) => new Promise((resolve) => {
      const get = db.transaction('prefs', 'readonly').objectStore('prefs').get('all');
      get.onsuccess = () => {
        const text = typeof get.result === 'string' ? get.result : '';
        for (const id of solvedIn(text)) ownSolved.add(id);
        resolve(text);
      };
      get.onerror = () => resolve('');
    })).catch(() => '');
  }
  // Another tab of the game may have solved levels since this one read the record: those stay
  // solved when this tab saves. A level this tab itself has known as solved and no longer lists
  // was cleared here, so it goes.
  const ownSolved = new Set();
  function solvedIn(text) {
    try {
      const list = JSON.parse(text).CompletedLevels?.string;
      return typeof list === 'string' ? list.split(',') : [];
    } catch {
      return [];
    }
  }
  function keepOtherTabsSolved(stored, json) {
    const theirs = solvedIn(stored).filter((id) => id !== '' && !ownSolved.has(id));
    if (theirs.length === 0) return json;
    try {
      const mine = JSON.parse(json);
      const own = mine.CompletedLevels?.string;
      const ours = typeof own === 'string' ? own.split(',').filter((id) => id !== '') : [];
      mine.CompletedLevels = { string: [...ours, ...theirs].join(',') };
      return JSON.stringify(mine);
    } catch {
      // This tab's own save is never worth losing over a merge.
      return json;
    }
  }
  function savePrefs(json) {
    if (memoryPrefs || !window.indexedDB) return;
    for (const id of solvedIn(json)) ownSolved.add(id);
    openDatabase().then((db) => {
      const tx = db.transaction('prefs', 'readwrite');
      const prefs = tx.objectStore('prefs');
      const stored = prefs.get('all');
      stored.onsuccess = () => prefs.put(typeof stored.result === 'string'
        ? keepOtherTabsSolved(stored.result, json) : json, 'all');
      tx.oncomplete = () => { window.nonogramSaves = (window.nonogramSaves || 0) + 1; };
    }).catch((e) => console.warn('preferences not saved: ' + e));
  }

  // --- sound: browsers keep audio locked until the first touch or key
  function unlockAudio() {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    if (!Module.nonogramAudio) Module.nonogramAudio = new Context();
    if (Module.nonogramAudio.state !== 'running') Module.nonogramAudio.resume();
  }
  for (const type of ['touchend', 'mousedown', 'keydown', 'pointerup']) {
    window.addEventListener(type, unlockAudio, { capture: true, passive: true });
  }

  function call(name) {
    if (window.nonogramReady && Module['_' + name]) Module['_' + name]();
  }

  // --- the back gesture and button: a guard entry in the history turns each back into Escape
  history.pushState({ nonogram: true }, '');
  window.addEventListener('popstate', () => {
    call('nonogram_back');
    history.pushState({ nonogram: true }, '');
  });

  // --- hidden page: suspend (the board is saved); shown again: go on
  document.addEventListener('visibilitychange', () => call(document.hidden ? 'nonogram_suspend' : 'nonogram_resume'));
  window.addEventListener('pagehide', () => call('nonogram_suspend'));
  window.addEventListener('pageshow', () => { if (!document.hidden) call('nonogram_resume'); });

  // No long-press menu, no double-tap or pinch zoom, no text selection.
  for (const type of ['contextmenu', 'gesturestart', 'dblclick', 'selectstart']) {
    document.addEventListener(type, (e) => e.preventDefault());
  }

  window.Module = {
    canvas: document.getElementById('canvas'),
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    setStatus: (text) => {
      const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
      if (m) fill.style.width = (100 * Number(m[1]) / Math.max(Number(m[2]), 1)).toFixed(1) + '%';
      if (text) status.textContent = text.replace(/\s*\(.*\)$/, '').replace('...', '');
    },
    preRun: [() => {
      addRunDependency('nonogram-prefs');
      loadPrefs().then((json) => {
        Module.nonogramStoredPrefs = json;
        removeRunDependency('nonogram-prefs');
      });
    }],
    nonogramSavePrefs: savePrefs,
    nonogramStarted: (ok) => {
      window.nonogramReady = ok;
      loading.classList.add('done');
      // Milliseconds from the start of the navigation to the first frame on the screen.
      requestAnimationFrame(() => { window.nonogramFirstFrame = performance.now(); });
      if (!ok) {
        loading.classList.remove('done');
        status.textContent = 'This browser cannot run the game (WebGL is missing).';
      }
      window.dispatchEvent(new Event('nonogram-ready'));
    },
    nonogramQuit: () => {
      window.nonogramReady = false;
      loading.classList.remove('done');
      fill.parentElement.style.display = 'none';
      status.textContent = 'Tap to play again';
      loading.addEventListener('click', () => location.reload(), { once: true });
    },
  };

  // Frame() durations of the last `count` frames, milliseconds, oldest first.
  window.nonogramFrameTimes = (count) => {
    const times = [];
    for (let back = count - 1; back >= 0; --back) {
      const ms = Module._nonogram_frame_millis(back);
      if (ms >= 0) times.push(ms);
    }
    return times;
  };

  // Runs automation lines against the running game and returns what they printed.
  window.nonogramScript = (text) => Module.ccall('nonogram_script', 'string', ['string'], [text]);

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn('no offline cache: ' + e));
  }
})();
