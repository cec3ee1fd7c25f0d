#pragma once

class CRoom;

// The rooms of the benchmarks' large buildings: one load item of every kind, the n-th room's
// inputs and orientations varied by n, gains scheduled from 8 to 18 h.
void FillBusyRoom(CRoom& room, int n);
