#pragma once

/// Qt paints large pictures with the help of its thread pool and waits for
/// the helpers. A helper thread that cannot be made (under an address-space
/// limit, say) would leave the first paint waiting for ever, deaf to every
/// signal. So the pool gets its one helper now, kept for the whole run, and
/// never needs another. False when even that one cannot be made: then
/// nothing may wait on the pool, and the program must end at once.
bool KeepPaintHelper();
