// Two tabs of the game on one origin share the one IndexedDB record that holds the whole
// store. Each tab read it once at start and writes all of it on every save, so what a tab
// reads must always be one whole store some tab wrote, and the game must start on it.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { launch, openGame, phonePortrait, repo, script, serve, waitReady } from '../support.mjs';

// Two 5x5 levels of the shipped set, one for each tab: the first two of the original set,
// whichever pictures they are now.
const [LEVEL_A, LEVEL_B] = readFileSync(path.join(repo, 'data/levels/levels.txt'), 'utf8')
  .split('\n').filter((l) => l.startsWith('o5-')).map((l) => l.split(',')[0]);

let browser;
let site;
before(async () => {
  browser = await launch();
  site = await serve();
});
after(async () => {
  await browser?.close();
  await site?.close();
});

// The taps that solve a level, read from the shipped level file (its art may be redrawn); the
// file lists the cells column by column.
function solvingTaps(id) {
  const line = readFileSync(path.join(repo, 'data/levels/levels.txt'), 'utf8')
    .split('\n').find((l) => l.startsWith(`${id},`));
  const cells = line.trim().split(',').slice(-25);
  const taps = [];
  cells.forEach((v, i) => { if (v === '1') taps.push(`cell-tap ${Math.floor(i / 5)} ${i % 5}`); });
  return taps;
}

async function solve(page, id) {
  await script(page, solvingTaps(id).join('\n'));
  assert.ok((await board(page)).win, `${id} is solved`);
}

async function board(page) {
  return JSON.parse(await script(page, 'dump-board'));
}

async function store(page) {
  return JSON.parse(await script(page, 'dump-prefs'));
}

function completed(prefs) {
  return new Set((prefs.CompletedLevels?.string ?? '').split(',').filter((s) => s !== ''));
}

// The record as it is in IndexedDB now, parsed ({} when there is none).
async function record(page) {
  const text = await page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('nonogram', 1);
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const get = open.result.transaction('prefs', 'readonly').objectStore('prefs').get('all');
      get.onsuccess = () => { open.result.close(); resolve(get.result ?? '{}'); };
      get.onerror = () => { open.result.close(); reject(get.error); };
    };
  }));
  assert.equal(typeof text, 'string', 'the record is text');
  return JSON.parse(text);
}

const withoutSolved = ({ CompletedLevels, ...rest }) => rest;

// Waits until this tab's latest save is the record (saves land asynchronously) and returns the
// record: this tab's store whole, its solved levels joined by those other tabs solved.
async function landed(page) {
  const want = await store(page);
  const check = async () => {
    const got = await record(page);
    assert.deepEqual(withoutSolved(got), withoutSolved(want), 'the tab\'s last save is the record');
    for (const id of completed(want)) assert.ok(completed(got).has(id), `${id} is kept`);
    return got;
  };
  for (let i = 0; i < 200; ++i) {
    try {
      return await check();
    } catch { await page.waitForTimeout(25); }
  }
  return check();
}

// Every record any page of the context hands to IndexedDB, in the order the test hears of it.
async function watchWrites(context) {
  const writes = [];
  await context.exposeFunction('nonogramTestWrite', (text) => writes.push(JSON.parse(text)));
  await context.addInitScript(() => {
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function (value, key) {
      if (typeof value === 'string') window.nonogramTestWrite(value);
      return put.call(this, value, key);
    };
  });
  return writes;
}

function isOneOf(prefs, candidates, what) {
  const text = JSON.stringify(prefs);
  assert.ok(candidates.some((c) => JSON.stringify(c) === text),
    `${what} is one whole store a tab wrote: ${text}`);
}

describe('two tabs', () => {
  test('each tab saves its progress; a fresh tab reads the last save whole and starts on it', async () => {
    const context = await browser.newContext(phonePortrait);
    const a = await openGame(context, site.url, `?level=${LEVEL_A}`);
    const b = await openGame(context, site.url, `?level=${LEVEL_B}`);
    await script(a, 'option LockX 1');
    await solve(a, LEVEL_A);
    assert.equal((await landed(a)).LockX?.int, 1);
    // B never saw A's win or option: it plays on its own copy of the store read at start, and
    // its save wins whole but for A's solved level, which stays solved.
    await solve(b, LEVEL_B);
    const savedByB = await landed(b);
    assert.equal(savedByB.LockX, undefined);
    assert.deepEqual([...completed(savedByB)].sort(), [LEVEL_A, LEVEL_B].sort(), 'both wins are kept');

    const fresh = await openGame(context, site.url, '');
    assert.deepEqual(await store(fresh), savedByB, 'a fresh tab reads the last save');
    // The game runs on what it read: a level opens and plays.
    await script(fresh, `level ${LEVEL_A}\ncell-tap 1 1`);
    assert.equal((await board(fresh)).cells[1], '.#...');
    for (const page of [a, b, fresh]) assert.deepEqual(page.errors, []);
    await context.close();
  });

  test('a tab that saves while another reloads: the reloaded tab reads one whole save', async (t) => {
    const context = await browser.newContext(phonePortrait);
    const writes = await watchWrites(context);
    const a = await openGame(context, site.url, `?level=${LEVEL_A}`);
    const b = await openGame(context, site.url, `?level=${LEVEL_B}`);
    // B has an unfinished board, so leaving the page saves it too.
    await script(b, 'cell-drag 0 0 4 0');
    const beforeReload = await landed(b);
    const candidates = () => [{}, beforeReload, ...writes];

    // A strokes and wins while B goes away and comes back.
    const reload = b.reload();
    await solve(a, LEVEL_A);
    await reload;
    await waitReady(b);
    const readByB = await store(b);
    isOneOf(readByB, candidates(), 'what the reloaded tab reads');
    t.diagnostic(`the reloaded tab sees ${LEVEL_A} solved: ${completed(readByB).has(LEVEL_A)}`);

    // Both go on; whatever lands last, a fresh tab reads one whole store and starts.
    const savedByA = await landed(a);
    await script(b, 'cell-tap 0 2');
    await landed(b);
    const fresh = await openGame(context, site.url, '');
    const read = await store(fresh);
    isOneOf(read, candidates(), 'what the fresh tab reads');
    assert.deepEqual(read, await record(fresh));
    t.diagnostic(`a fresh tab sees ${LEVEL_A} solved: ${completed(read).has(LEVEL_A)}`);
    for (const page of [a, b, fresh]) assert.deepEqual(page.errors, []);
    assert.ok(completed(savedByA).has(LEVEL_A));
    await context.close();
  });

  test('a tab that clears all data clears its solved levels, and keeps none from the record', async () => {
    const context = await browser.newContext(phonePortrait);
    const a = await openGame(context, site.url, `?level=${LEVEL_A}`);
    await solve(a, LEVEL_A);
    await landed(a);
    // What the game saves once the player has cleared everything: the empty store.
    await a.evaluate(() => Module.nonogramSavePrefs('{}'));
    await a.waitForFunction(async () => new Promise((resolve) => {
      const open = indexedDB.open('nonogram', 1);
      open.onsuccess = () => {
        const get = open.result.transaction('prefs').objectStore('prefs').get('all');
        get.onsuccess = () => { open.result.close(); resolve(get.result === '{}'); };
      };
    }), null, { timeout: 5000 });
    const fresh = await openGame(context, site.url, '');
    assert.deepEqual([...completed(await store(fresh))], []);
    for (const page of [a, fresh]) assert.deepEqual(page.errors, []);
    await context.close();
  });
});
