// A scroll bar drawn and driven as the desktop window's: two arrows, a
// track and a thumb, horizontal or vertical as its place is wide or tall.
// Its value, bounds and steps are the engine's (render()); a move asks the
// engine for a value (onMove), which clamps it to the bounds and writes the
// box beside the bar, and the page then draws the engine's state again.
//
// As on the desktop: an arrow, clicked or pressed (Right and Up add, Left
// and Down take away), moves one step, and so does a click in the track,
// towards the click; held, either repeats after half a second, every 50 ms,
// while the pointer stays on it, the track until the thumb reaches the
// pointer. Page Up and Page Down move
// the keyboard's page, Home and End go to the bounds, a turn of the wheel
// one step. The thumb, dragged or put under the pointer by the middle
// button, writes its value only when released.

import type { ControlRow, ScrollBarState } from "./engine";

// The desktop style's sizes, in pixels: an arrow's length along the bar and
// the thumb's shortest length.
const ARROW = 14;
const THUMB_MIN = 26;
const REPEAT_DELAY = 500;
const REPEAT_EVERY = 50;
// Wheel movement, in pixels, that makes one step; a turn makes at most one.
const WHEEL_STEP = 40;

const TWIPS_PER_PIXEL = 15;

type Part = "less" | "more" | "track" | "thumb";

export class ScrollBar {
  readonly element: HTMLElement;
  // What the bar does when the user moves it: ask the engine for `value`.
  onMove: (value: number) => void = () => {};

  private readonly horizontal: boolean;
  private readonly length: number;
  private readonly track: HTMLElement;
  private readonly thumb: HTMLElement;
  private state: ScrollBarState = { value: 0, min: 0, max: 0, page: 1, step: 1 };
  private repeat: number | undefined;
  // While the thumb is held: the pointer's distance from its start, and
  // where it is drawn, in pixels from the track's start.
  private drag: { offset: number; start: number } | null = null;
  // The arrow or track held down, and whether the pointer is still on it:
  // off it, the repeat waits.
  private held: Part | null = null;
  private onHeld = false;
  private wheel = 0;

  // `box`: the id of the text box the bar writes.
  constructor(row: ControlRow, box: string) {
    this.horizontal = row.width >= row.height;
    this.length = Math.floor((this.horizontal ? row.width : row.height) / TWIPS_PER_PIXEL);
    this.element = document.createElement("div");
    this.element.setAttribute("role", "scrollbar");
    this.element.setAttribute("aria-orientation", this.horizontal ? "horizontal" : "vertical");
    this.element.setAttribute("aria-controls", box);
    this.element.tabIndex = 0;
    this.element.classList.add(this.horizontal ? "horizontal" : "vertical");
    const less = this.part("less");
    this.track = this.part("track");
    this.thumb = this.part("thumb");
    const more = this.part("more");
    this.track.append(this.thumb);
    this.element.append(less, this.track, more);
    const arrow = `${this.arrowLength()}px`;
    for (const end of [less, more]) end.style[this.horizontal ? "width" : "height"] = arrow;
    this.element.addEventListener("keydown", (event) => this.keyDown(event));
    this.element.addEventListener("pointerdown", (event) => this.pointerDown(event));
    this.element.addEventListener("pointermove", (event) => this.pointerMove(event));
    this.element.addEventListener("pointerup", (event) => this.pointerUp(event));
    this.element.addEventListener("pointercancel", () => this.release());
    this.element.addEventListener("wheel", (event) => this.wheelTurned(event), { passive: false });
  }

  render(state: ScrollBarState): void {
    this.state = state;
    this.element.setAttribute("aria-valuemin", String(state.min));
    this.element.setAttribute("aria-valuemax", String(state.max));
    this.element.setAttribute("aria-valuenow", String(state.value));
    const { thumb } = this.geometry();
    this.thumb.style[this.horizontal ? "width" : "height"] = `${thumb}px`;
    this.placeThumb(this.drag ? this.drag.start : this.startOf(state.value));
  }

  private part(name: Part): HTMLElement {
    const part = document.createElement("div");
    part.className = `bar-${name}`;
    part.dataset.part = name;
    return part;
  }

  private arrowLength(): number {
    return Math.min(ARROW, Math.floor(this.length / 2));
  }

  // The track's length, the thumb's, and how far the thumb travels.
  private geometry(): { track: number; thumb: number; span: number } {
    const track = Math.max(0, this.length - 2 * this.arrowLength());
    const { min, max, step } = this.state;
    let thumb = max > min ? Math.floor((step * track) / (max - min + step)) : track;
    thumb = Math.min(Math.max(thumb, THUMB_MIN), track);
    return { track, thumb, span: track - thumb };
  }

  private startOf(value: number): number {
    const { min, max } = this.state;
    const { span } = this.geometry();
    if (max <= min || span <= 0) return 0;
    return Math.round(((Math.min(Math.max(value, min), max) - min) * span) / (max - min));
  }

  private valueAt(start: number): number {
    const { min, max } = this.state;
    const { span } = this.geometry();
    if (span <= 0) return min;
    return min + Math.round((Math.min(Math.max(start, 0), span) * (max - min)) / span);
  }

  private placeThumb(start: number): void {
    this.thumb.style[this.horizontal ? "left" : "top"] = `${start}px`;
  }

  private move(value: number): void {
    if (value !== this.state.value) this.onMove(value);
  }

  private keyDown(event: KeyboardEvent): void {
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    const { value, min, max, page, step } = this.state;
    const moves: Record<string, number> = {
      ArrowRight: value + step,
      ArrowUp: value + step,
      ArrowLeft: value - step,
      ArrowDown: value - step,
      PageUp: value + page,
      PageDown: value - page,
      Home: min,
      End: max,
    };
    const target = moves[event.key];
    if (target === undefined) return;
    event.preventDefault();
    this.move(target);
  }

  // The pointer's place along the track, in pixels from its start.
  private along(event: PointerEvent): number {
    const box = this.track.getBoundingClientRect();
    return this.horizontal ? event.clientX - box.left : event.clientY - box.top;
  }

  private pointerDown(event: PointerEvent): void {
    // The bar takes the focus, and the press is the bar's alone.
    event.preventDefault();
    this.element.focus();
    const part = (event.target as HTMLElement).dataset.part as Part | undefined;
    if (!part || (event.button !== 0 && !(event.button === 1 && part === "track"))) return;
    this.element.setPointerCapture(event.pointerId);
    const { step } = this.state;
    if (part === "thumb" || event.button === 1) {
      const start = this.startOf(this.state.value);
      const { thumb } = this.geometry();
      // The middle button puts the thumb's middle under the pointer.
      const offset = part === "thumb" ? this.along(event) - start : Math.floor(thumb / 2);
      this.drag = { offset, start };
      if (part !== "thumb") this.dragTo(event);
      return;
    }
    this.held = part;
    this.onHeld = true;
    if (part === "less" || part === "more") {
      const sign = part === "more" ? 1 : -1;
      this.repeatWhileHeld(() => {
        if (this.onHeld) this.move(this.state.value + sign * step);
      });
      return;
    }
    const towards = this.along(event) < this.startOf(this.state.value) ? -1 : 1;
    const pointer = this.along(event);
    this.repeatWhileHeld(() => {
      // Stops once the thumb is under the pointer.
      const start = this.startOf(this.state.value);
      const { thumb } = this.geometry();
      if (towards < 0 ? pointer >= start : pointer < start + thumb) return false;
      if (this.onHeld) this.move(this.state.value + towards * step);
      return true;
    });
  }

  // Runs `action` now, then, while the button is held, again after the
  // delay and at every repeat, until it says it is done.
  private repeatWhileHeld(action: () => boolean | void): void {
    if (action() === false) return;
    const again = (): void => {
      if (action() === false) return;
      this.repeat = window.setTimeout(again, REPEAT_EVERY);
    };
    this.repeat = window.setTimeout(again, REPEAT_DELAY);
  }

  private dragTo(event: PointerEvent): void {
    if (!this.drag) return;
    const { span } = this.geometry();
    // The thumb rests only where a value puts it.
    const start = this.startOf(this.valueAt(this.along(event) - this.drag.offset));
    this.drag.start = Math.min(Math.max(start, 0), span);
    this.placeThumb(this.drag.start);
  }

  private pointerMove(event: PointerEvent): void {
    if (this.held) {
      // The bar holds the pointer, so the part under it is found by place.
      const under = document.elementFromPoint(event.clientX, event.clientY) as HTMLElement | null;
      this.onHeld = under !== null && this.element.contains(under) && under.dataset.part === this.held;
    }
    this.dragTo(event);
  }

  private pointerUp(event: PointerEvent): void {
    const drag = this.drag;
    if (drag) this.dragTo(event);
    this.release();
    if (drag) {
      this.move(this.valueAt(drag.start));
      this.placeThumb(this.startOf(this.state.value));
    }
  }

  private release(): void {
    window.clearTimeout(this.repeat);
    this.repeat = undefined;
    this.drag = null;
    this.held = null;
  }

  private wheelTurned(event: WheelEvent): void {
    event.preventDefault();
    const unit = event.deltaMode === WheelEvent.DOM_DELTA_PIXEL ? 1 : WHEEL_STEP;
    // Up, or right, adds.
    this.wheel += (event.deltaY !== 0 ? -event.deltaY : event.deltaX) * unit;
    if (Math.abs(this.wheel) < WHEEL_STEP) return;
    const sign = Math.sign(this.wheel);
    this.wheel = 0;
    this.move(this.state.value + sign * this.state.step);
  }
}
