// The practitioner's options kept by the browser: the very bytes of
// "options.txt" (Windows-1252), as the desktop program keeps them in its
// file, so that they export unchanged. Only the letter head and threshold
// are kept here, never a patient's name or figures.

const KEY = "orvane.options";

// The stored bytes, or none (the engine then reads the defaults, as the
// desktop program does with no file). A browser that keeps nothing for the
// page (storage turned off), or a value no save of this page wrote, gives
// none too: the settings window and the letter then still open.
export function storedOptions(): Uint8Array {
  try {
    const text = localStorage.getItem(KEY);
    if (text === null) return new Uint8Array();
    return Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
  } catch {
    return new Uint8Array();
  }
}

// Throws when the browser will not keep them (storage full or turned off).
export function storeOptions(bytes: Uint8Array): void {
  let text = "";
  for (const byte of bytes) text += String.fromCharCode(byte);
  localStorage.setItem(KEY, btoa(text));
}
