// The page's service worker: keeps one build of the game whole in the browser, so the
// game opens without the network and without downloading again.
//
// Each build is stored under its own cache, named after the content of the whole site
// (tools/website.py writes BUILD below). A new build is installed beside the running one,
// and only once every one of its files is stored; it then waits while the old build
// plays on. The next start of the page is the new build's: its page comes from its cache,
// and it takes over (deleting the old cache) as that page loads. The script, module and
// assets are named after their content, so a page only ever asks for its own build's.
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

// The old build's worker tells a stored new build to take over when the page starts.
self.addEventListener('message', event => {
  if (event.data === 'take over') self.skipWaiting();
});

function isThePage(url) {
  const scope = new URL(self.registration.scope);
  return url.pathname === scope.pathname || url.pathname === scope.pathname + 'index.html';
}

// The page of the newest build stored whole: a waiting worker's, once it has installed.
async function newestPage() {
  if (self.registration.waiting) {
    const others = (await caches.keys()).filter(n => n.startsWith(PREFIX) && n !== CACHE).reverse();
    for (const name of others) {
      const page = await (await caches.open(name)).match('index.html');
      if (page) {
        self.registration.waiting.postMessage('take over');
        return page;
      }
    }
  }
  return (await caches.open(CACHE)).match('index.html');
}

// Any build's file by its name (names are content-named, so one name is one content).
async function stored(request) {
  for (const name of (await caches.keys()).filter(n => n.startsWith(PREFIX))) {
    const found = await (await caches.open(name)).match(request, { ignoreVary: true });
    if (found) return found;
  }
  return null;
}

self.addEventListener('fetch', event => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  // The page with any query (the game's options) is the one page.
  const page = request.mode === 'navigate' && isThePage(url);
  event.respondWith((async () => {
    const found = page ? await newestPage() : await stored(request);
    return found || fetch(request);
  })());
});
