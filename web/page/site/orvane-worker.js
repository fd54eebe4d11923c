// Keeps the served page for use offline. Installed, it copies the page,
// its manifest and its icons into a cache named after their own hash,
// so a new page comes with a new worker (the browser compares the worker's
// bytes on each visit); from then on it answers those files from that cache
// and nothing else: every other request goes on as if it were not there.
// It asks for nothing but its own site's files. site.mjs fills in the
// cache's name and the files.

const CACHE = ORVANE_CACHE;
const FILES = ORVANE_KEPT;

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(FILES))
      .then(() => self.skipWaiting()),
  );
});

// The caches of earlier pages are dropped once this one is in charge (only
// the page's own: another program of the same site keeps its caches).
self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((name) => name.startsWith("orvane-") && name !== CACHE).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || !request.url.startsWith(self.registration.scope)) return;
  const file = new URL(request.url).pathname.slice(new URL(self.registration.scope).pathname.length);
  if (!FILES.includes(file)) return;
  event.respondWith(caches.match(file, { cacheName: CACHE }).then((cached) => cached ?? fetch(request)));
});
