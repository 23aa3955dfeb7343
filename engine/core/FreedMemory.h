#pragma once
// The heap's share of a still screen's memory.
namespace engine {
// Hands the heap's free pages back to the system. Called where much memory was just let go (a
// scene destroyed): otherwise those pages stay resident, and what a worker allocates next (an
// image decoded for the new scene) comes from its own heap, on top of them.
void returnFreedMemory();
// Keeps the program's threads to two heaps (the workers load and decode now and then, and each
// heap of its own would hold its freed pages apart from the main thread's), and large blocks out
// of them.
void limitHeaps();
}  // namespace engine
