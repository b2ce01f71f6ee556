// What the browser tests share: a static server for build/web/, headless Chromium from the
// machine (nothing downloads a browser), real touch input through the DevTools protocol, and
// helpers that talk to the game through its page hooks.
import { execFileSync } from 'node:child_process';
import { createReadStream, existsSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const webRoot = path.join(repo, 'build/web');

const types = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.webmanifest': 'application/manifest+json',
  '.png': 'image/png', '.json': 'application/json',
};

// Serves build/web/ on 127.0.0.1 (a secure context: service workers and IndexedDB work).
export async function serve() {
  if (!existsSync(path.join(webRoot, 'nonogram.wasm'))) {
    throw new Error('build/web/ is missing: run scripts/web.sh build');
  }
  const server = createServer((req, res) => {
    const url = new URL(req.url, 'http://localhost');
    const name = url.pathname === '/' ? 'index.html' : decodeURIComponent(url.pathname.slice(1));
    const file = path.join(webRoot, name);
    if (!file.startsWith(webRoot + path.sep) || !existsSync(file) || !statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache' });
    createReadStream(file).pipe(res);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { server, url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((resolve) => { server.closeAllConnections(); server.close(resolve); }) };
}

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch { /* next */ }
  }
  throw new Error('no Chromium on PATH (set CHROMIUM)');
}

export function launch() {
  return chromium.launch({
    executablePath: findChromium(),
    args: ['--disable-gpu', '--use-gl=swiftshader', '--enable-unsafe-swiftshader',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--no-first-run', '--disable-quic'],
  });
}

export const phonePortrait = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
export const phoneLandscape = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
export const tablet = { viewport: { width: 1024, height: 1366 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

// Opens the game and waits until its first scene runs; collects console errors on the way.
export async function openGame(context, base, query = '') {
  const page = await context.newPage();
  page.errors = [];
  page.on('console', (m) => { if (m.type() === 'error') page.errors.push(m.text()); });
  page.on('pageerror', (e) => page.errors.push(e.message));
  await page.goto(base + query);
  await waitReady(page);
  return page;
}

export async function waitReady(page) {
  await page.waitForFunction(() => window.nonogramReady !== undefined, null, { timeout: 30000 });
  if (!(await page.evaluate(() => window.nonogramReady))) throw new Error('the game did not start');
}

export async function script(page, text) {
  const out = await page.evaluate((t) => window.nonogramScript(t), text);
  if (out.includes('error: ')) throw new Error(out);
  return out;
}

// A game screen pixel (origin bottom-left) to a CSS point of the page.
async function toCss(page, screen) {
  const { ratio, height } = await page.evaluate(() => ({
    ratio: document.getElementById('canvas').width / document.getElementById('canvas').clientWidth,
    height: document.getElementById('canvas').height,
  }));
  return { x: screen[0] / ratio, y: (height - screen[1]) / ratio };
}

export async function cellPoint(page, c, r) {
  return toCss(page, JSON.parse(await script(page, `cell-pos ${c} ${r}`)));
}

// Every cell's CSS point, [column][row], from one call.
export async function cellPoints(page, width, height) {
  const lines = [];
  for (let c = 0; c < width; ++c) for (let r = 0; r < height; ++r) lines.push(`cell-pos ${c} ${r}`);
  const out = (await script(page, lines.join('\n'))).trim().split('\n');
  const points = [];
  for (let c = 0; c < width; ++c) {
    points.push([]);
    for (let r = 0; r < height; ++r) points[c].push(await toCss(page, JSON.parse(out[c * height + r])));
  }
  return points;
}

// The centre of a named object's collider.
export async function objectPoint(page, name) {
  return toCss(page, JSON.parse(await script(page, `dump-object ${name}`)).screen);
}

// Real touch events, as a finger makes them.
export class Finger {
  constructor(page) { this.page = page; }
  async session() { return (this.cdp ??= await this.page.context().newCDPSession(this.page)); }
  async send(type, point) {
    const touchPoints = point ? [{ x: point.x, y: point.y, id: 1, radiusX: 5, radiusY: 5, force: 1 }] : [];
    await (await this.session()).send('Input.dispatchTouchEvent', { type, touchPoints });
  }
  async frames(n = 2) {
    await this.page.evaluate((k) => new Promise((resolve) => {
      const step = () => (k-- <= 0 ? resolve() : requestAnimationFrame(step));
      requestAnimationFrame(step);
    }), n);
  }
  async tap(point) {
    await this.send('touchStart', point);
    await this.frames(1);
    await this.send('touchEnd');
    await this.frames(1);
  }
  async drag(points) {
    await this.send('touchStart', points[0]);
    await this.frames();
    for (const p of points.slice(1)) {
      await this.send('touchMove', p);
      await this.frames();
    }
    await this.send('touchEnd');
    await this.frames();
  }
}

export function board(page) {
  return script(page, 'dump-board').then((t) => JSON.parse(t));
}
