// How the program asks the system for memory, set once at the start of main, before Qt starts.
//
// On the machines Kickwright is measured on, the first touch of a fresh page of memory costs
// 20-30 µs, and a start touches thousands: the heap some 1,400 pages, the window's 1510 x 787
// backing store 1,160 more. So the heap is kept in large (2 MiB) pages where the system offers
// them on request, and large blocks (images, the backing store where it is not a shared-memory
// segment of the X server) come from that heap too.
#pragma once

namespace kw::gui {

void PrepareStartUpMemory();

}  // namespace kw::gui
