// The page's service worker: keeps one build of the game whole in the browser, so the
// game opens without the network and without downloading again.
//
// Each build is stored under its own cache, named after the content of the whole site
// (tools/website.py writes BUILD below). A new build is installed beside the running one
// and only when every one of its files is stored; it then waits, and the page hands over
// to it at its next start, before it loads anything (shell.html). The page, its script,
// its module and its assets therefore always come from one build.
'use strict';
const BUILD = { version: 'unbuilt', files: [] };
const PREFIX = 'idlefactory-';
const CACHE = PREFIX + BUILD.version;

self.addEventListener('install', event => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // (revalidated: a page kept from an earlier build must not be stored as this one's)
    await cache.addAll(BUILD.files.map(name => new Request(name, { cache: 'no-cache' })));
    const page = await (await cache.match('index.html')).text();
    if (!page.includes(BUILD.script)) {
      // The host changed builds while this one was being stored: store nothing, and let
      // the next check find the newer worker.
      await caches.delete(CACHE);
      throw new Error('the page on the host is not this build\'s');
    }
  })());
});

self.addEventListener('activate', event => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

// The page asks a stored new build to take over when it starts.
self.addEventListener('message', event => {
  if (event.data === 'take over') self.skipWaiting();
});

function isThePage(url) {
  const scope = new URL(self.registration.scope);
  return url.pathname === scope.pathname || url.pathname === scope.pathname + 'index.html';
}

self.addEventListener('fetch', event => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  // The page with any query (the game's options) is the one page.
  const page = request.mode === 'navigate' && isThePage(url);
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const stored = await cache.match(page ? 'index.html' : request, { ignoreVary: true });
    return stored || fetch(request);
  })());
});
