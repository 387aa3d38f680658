// Keeps the page, the program and its icons, so that after one visit tovra starts with
// no network. Every request goes to the network first, so a new build is taken as soon
// as it can be reached; the copy kept answers when it cannot. Documents are not here:
// they live in the browser's IndexedDB.
"use strict";

const keep = "tovra";
const files = ["./", "index.html", "tovra.js", "tovra.wasm", "manifest.webmanifest", "icons/192.png", "icons/512.png"];

self.addEventListener("install", function (event) {
  event.waitUntil(
    caches
      .open(keep)
      .then((cache) => cache.addAll(files))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener("activate", function (event) {
  event.waitUntil(self.clients.claim());
});

self.addEventListener("fetch", function (event) {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    fetch(request)
      .then(function (response) {
        if (response.ok) {
          const copy = response.clone();
          caches.open(keep).then((cache) => cache.put(request, copy));
        }
        return response;
      })
      .catch(() =>
        caches.match(request, { ignoreSearch: true }).then((kept) => kept || Promise.reject(new Error("offline"))),
      ),
  );
});
