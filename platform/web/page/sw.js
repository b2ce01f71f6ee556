// The offline cache: every file of the game, fetched on install, served from the cache first.
// scripts/web.sh puts the build's content hash in VERSION, so a new build replaces the cache.
'use strict';
const VERSION = '@VERSION@';
const CACHE = 'nonogram-' + VERSION;
const FILES = ['./', 'index.html', 'page.js', 'nonogram.js', 'nonogram.wasm', 'nonogram.data',
  'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  // The page's own address may carry test hooks (?level=...): it is still the one page.
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(request, { ignoreSearch: request.mode === 'navigate' }))
    .then((hit) => hit || fetch(request)));
});
