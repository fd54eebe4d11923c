// The served form of the page (site.mjs) names its manifest: from there, in
// a secure context (https, or this machine), a service worker keeps the
// page for use offline. Opened from its file, the page names no manifest
// and registers nothing.
export function keepForOffline(): void {
  if (!document.querySelector('link[rel="manifest"]')) return;
  if (!window.isSecureContext || !("serviceWorker" in navigator)) return;
  navigator.serviceWorker.register("orvane-worker.js").catch((error: unknown) => {
    // The page works as well without it, only not offline.
    console.warn("Orvane: no offline copy:", error);
  });
}
