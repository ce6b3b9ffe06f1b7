#pragma once

// While a solid drag waits for the pointer: lets pending paints and other
// posted work run and then the application's idle work, while the
// pointer's own input stays queued for its handlers.
void IdleUntilPointerMoves();
