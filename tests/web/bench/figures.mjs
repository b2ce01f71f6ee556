// The web build's figures, printed as one line each (not a test: timings depend on the
// machine). `scripts/web.sh bench` runs it after a build.
//   download   what a first start fetches, gzip-compressed as a web server sends it
//   first frame  navigation start to the first frame on the screen, cold (empty cache), median
//   frame      Frame() of a 20x20 board while a finger strokes across it: median and p99
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { Finger, cellPoints, launch, openGame, phonePortrait, serve, webRoot } from '../support.mjs';

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const percentile = (xs, p) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(xs.length * p))];

let total = 0;
const sizes = [];
for (const name of readdirSync(webRoot)) {
  const gz = gzipSync(readFileSync(path.join(webRoot, name)), { level: 9 }).length;
  total += gz;
  sizes.push(`${name} ${(gz / 1024).toFixed(0)} KiB`);
}
console.log(`download: ${(total / 1048576).toFixed(2)} MiB gzip in all (${sizes.join(', ')})`);

const browser = await launch();
const site = await serve();
const context = await browser.newContext(phonePortrait);
const page = await openGame(context, site.url, '?level=o20-toaster-oven&prefs=memory');
const finger = new Finger(page);
const cell = await cellPoints(page, 20, 20);
await finger.send('touchStart', cell[0][10]);
await finger.frames(1);
const frames = 200;
for (let i = 0; i < frames; ++i) {
  const k = i % 38;
  await finger.send('touchMove', cell[k < 20 ? k : 38 - k][10]);
  await finger.frames(1);
}
const times = await page.evaluate((n) => window.nonogramFrameTimes(n), frames);
await finger.send('touchEnd');
console.log(`frame (20x20, moving stroke): median ${median(times).toFixed(2)} ms, p99 ${percentile(times, 0.99).toFixed(2)} ms over ${times.length} frames`);
await context.close();
const starts = [];
for (let i = 0; i < 5; ++i) {
  const context = await browser.newContext(phonePortrait);
  const page = await openGame(context, site.url, '?level=o5-window&prefs=memory');
  await page.waitForFunction(() => window.nonogramFirstFrame !== undefined);
  starts.push(await page.evaluate(() => window.nonogramFirstFrame));
  await context.close();
}
console.log(`first frame (cold): median ${median(starts).toFixed(0)} ms of ${starts.map((s) => s.toFixed(0)).join(', ')}`);

await browser.close();
await site.close();
