#pragma once

// While an outline-free drag waits for the pointer: lets pending paints and
// the application's idle work run, and returns as soon as other input is
// waiting or the pointer moved away from (x, y) in client pixels.
void IdleUntilPointerMoves(int x, int y);
