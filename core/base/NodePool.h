#pragma once

#include <cstddef>

// Memory for the nodes of the node-tree store. A project file holds some hundred thousand
// small nodes that are all made on load and all freed with the tree; handing each back to
// malloc lets it return the pages to the system, and faulting them in again dominates the
// next load. The pool keeps freed nodes for the next tree instead. Thread-safe.
void* AllocateNode(std::size_t size);
void FreeNode(void* node, std::size_t size);
