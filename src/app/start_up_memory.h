// How the program asks the system for memory, set once at the start of main, before Qt starts.
//
// On the machines Kickwright is measured on, the first touch of a fresh page of memory costs
// 20-30 µs, and a start touches thousands: the window's 1510 x 787 backing store alone is 1,160
// pages, the heap another 1,400. So the heap is kept in large (2 MiB) pages where the system
// offers them on request, large blocks (images, the backing store) come from that heap too, and
// on X11 the window's backing store is such a block instead of a shared-memory segment of small
// pages (Qt then hands the painted pixels to the X server through its connection): measured
// under a window manager, a start is 10-15 % shorter so; without one, about the same.
#pragma once

namespace kw::gui {

void PrepareStartUpMemory();

}  // namespace kw::gui
