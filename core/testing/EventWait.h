#pragma once

// How long a test waits for an event that must come: a window placed, a tip's timer, an armed
// menu. On a busy machine it comes late, not never; the wait ends as soon as it comes, and a
// test that hangs is ended by its own time limit.
constexpr int kEventWaitMs = 60000;
