// The web build in real headless Chromium with real touch events.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { PNG } from 'pngjs';
import {
  Finger, board, cellPoint, cellPoints, launch, objectPoint, openGame, phoneLandscape, phonePortrait,
  repo, script, serve, tablet, waitReady,
} from '../support.mjs';

// A 5x5 level of the shipped set: full rows 0, 2 and 4; rows 1 and 3 filled in columns 0, 2, 4.
const LEVEL = 'o5-window';
// The desktop window's tolerance against the headless renderer.
const CHANNEL_TOLERANCE = 24;
const MAX_DIFFERING_SHARE = 0.01;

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

describe('starting', () => {
  for (const [name, device] of [['phone portrait', phonePortrait], ['phone landscape', phoneLandscape], ['tablet', tablet]]) {
    test(`loads without console errors, crisp, on a ${name}`, async () => {
      const context = await browser.newContext(device);
      const page = await openGame(context, site.url, `?level=${LEVEL}&prefs=memory`);
      await new Finger(page).frames(5);
      const canvas = await page.evaluate(() => {
        const c = document.getElementById('canvas');
        return { w: c.width, h: c.height, cssW: c.clientWidth, cssH: c.clientHeight,
          scroll: document.scrollingElement.scrollHeight - innerHeight };
      });
      assert.equal(canvas.w, Math.round(device.viewport.width * device.deviceScaleFactor));
      assert.equal(canvas.h, Math.round(device.viewport.height * device.deviceScaleFactor));
      assert.equal(canvas.scroll, 0, 'the page does not scroll');
      assert.equal((await board(page)).width, 5);
      assert.deepEqual(page.errors, []);
      await context.close();
    });
  }

  test('the title screen comes first when there is one', { skip: !existsSync(path.join(repo, 'data/scenes/MainMenu.json')) }, async () => {
    const context = await browser.newContext(phonePortrait);
    const page = await openGame(context, site.url, '?prefs=memory');
    // A first run (no theme colour stored) goes on from the title screen to the options.
    const scene = await page.evaluate(() => window.nonogramScript('expect-scene MainMenu'));
    if (scene !== '') await script(page, 'expect-scene Options');
    assert.deepEqual(page.errors, []);
    await context.close();
  });
});

describe('playing', () => {
  test('a 5x5 level is solved with taps and a drag, undone once, and the win is recorded', async () => {
    const context = await browser.newContext(phonePortrait);
    const page = await openGame(context, site.url, `?level=${LEVEL}&prefs=memory`);
    const finger = new Finger(page);
    const cell = await cellPoints(page, 5, 5);
    // Row 0 in one drag, a wrong tap taken back with the undo button.
    await finger.drag([0, 1, 2, 3, 4].map((c) => cell[c][0]));
    assert.equal((await board(page)).cells[0], '#####');
    await finger.tap(cell[1][1]);
    assert.equal((await board(page)).cells[1], '.#...');
    await finger.tap(await objectPoint(page, 'UndoButton'));
    assert.equal((await board(page)).cells[1], '.....');
    for (const r of [1, 3]) {
      for (const c of [0, 2, 4]) await finger.tap(cell[c][r]);
    }
    for (const r of [2, 4]) {
      for (const c of [0, 1, 2, 3, 4]) await finger.tap(cell[c][r]);
    }
    assert.ok((await board(page)).win);
    const prefs = JSON.parse(await script(page, 'dump-prefs'));
    assert.match(prefs.CompletedLevels?.string ?? '', new RegExp(LEVEL));
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test('a quick mouse click fills a cell and a right click crosses one without changing the tool', async () => {
    const context = await browser.newContext({ viewport: { width: 800, height: 1000 } });
    const page = await openGame(context, site.url, `?level=${LEVEL}&prefs=memory`);
    const finger = new Finger(page);
    const [a, b] = [await cellPoint(page, 0, 3), await cellPoint(page, 1, 3)];
    // Pressed and released with no frame between them, as a touchpad's tap-to-click does.
    await page.mouse.click(a.x, a.y);
    await finger.frames(4);
    await page.mouse.click(b.x, b.y, { button: 'right' });
    await finger.frames(4);
    const after = await board(page);
    assert.equal(after.cells[3].slice(0, 2), '#x');
    assert.equal(after.tool, 'fill');
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test('a stroke is still there after a reload', async () => {
    const context = await browser.newContext(phonePortrait);
    let page = await openGame(context, site.url, `?level=${LEVEL}`);
    const finger = new Finger(page);
    await finger.drag([await cellPoint(page, 0, 2), await cellPoint(page, 1, 2), await cellPoint(page, 2, 2)]);
    assert.equal((await board(page)).cells[2], '###..');
    await page.reload();
    await waitReady(page);
    assert.equal((await board(page)).cells[2], '###..');
    await context.close();
  });
});

describe('leaving', () => {
  test('the browser back gesture is Escape: the board goes back to its level list', async () => {
    const context = await browser.newContext(phonePortrait);
    const page = await openGame(context, site.url, `?level=${LEVEL}&prefs=memory`);
    await page.goBack();
    await page.waitForFunction(() => window.nonogramScript('expect-scene level1') !== '', null, { timeout: 10000 });
    await script(page, 'expect-scene LevelSelect');
    assert.equal(page.url(), `${site.url}?level=${LEVEL}&prefs=memory`, 'the page itself stays');
    assert.deepEqual(page.errors, []);
    await context.close();
  });
});

describe('drawing', () => {
  test('a board looks like the headless renderer draws it', async (t) => {
    const native = process.env.NONOGRAM_NATIVE || path.join(repo, 'build/plain/app/nonogram');
    if (!existsSync(native)) {
      t.skip('no native game binary to make the headless picture');
      return;
    }
    const dir = mkdtempSync(path.join(os.tmpdir(), 'nonogram-web-'));
    const reference = path.join(dir, 'headless.png');
    execFileSync(native, ['--headless', '--script', '-', '--prefs', path.join(dir, 'prefs.sqlite3')], {
      input: `screen 1080 1920\nlevel ${LEVEL}\nframes 12\nshot ${reference}\n`, stdio: ['pipe', 'pipe', 'pipe'],
    });
    const context = await browser.newContext({ viewport: { width: 360, height: 640 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    const page = await openGame(context, site.url, `?level=${LEVEL}&prefs=memory`);
    await new Finger(page).frames(12);
    const shot = PNG.sync.read(await page.screenshot());
    const want = PNG.sync.read(readFileSync(reference));
    assert.equal(`${shot.width}x${shot.height}`, `${want.width}x${want.height}`);
    let differing = 0;
    for (let i = 0; i < want.data.length; i += 4) {
      const d = Math.max(Math.abs(shot.data[i] - want.data[i]), Math.abs(shot.data[i + 1] - want.data[i + 1]),
        Math.abs(shot.data[i + 2] - want.data[i + 2]));
      if (d > CHANNEL_TOLERANCE) differing++;
    }
    const share = differing / (want.width * want.height);
    t.diagnostic(`${(share * 100).toFixed(3)} % of the pixels differ`);
    assert.ok(share <= MAX_DIFFERING_SHARE, `${(share * 100).toFixed(3)} % of the pixels differ`);
    await context.close();
  });
});

describe('offline', () => {
  test('the service worker serves the game with the server gone', async () => {
    const own = await serve();
    const context = await browser.newContext(phonePortrait);
    const page = await openGame(context, own.url, '?prefs=memory');
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 15000 })
      .catch(() => page.reload());
    await own.close();
    await page.reload();
    await waitReady(page);
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null));
    await context.close();
  });
});
