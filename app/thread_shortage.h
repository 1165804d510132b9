#pragma once

/// Qt waits for every thread it starts (its event reader, its paint helpers,
/// its bus connection); under an address-space limit a thread can fail to
/// start, and the wait then never ends, deaf even to signals. So threads are
/// made to cost less, the paint helper is made early and kept, and a thread
/// that still cannot be made ends the program at once: one line on standard
/// error and status 1, after the player's files are written.

/// Before any thread and the application object: every thread's memory
/// comes from the one arena (each further arena reserves 64 MB of address
/// space).
void SpareAddressSpace();

/// Once the application object exists: from here on a thread that cannot be
/// made ends the program, and Qt's pool keeps one paint helper, made now,
/// for the whole run.
void EndOnThreadShortage();
