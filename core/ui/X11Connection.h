#pragma once

#include <cstdlib>
#include <memory>

struct xcb_connection_t;

// The X server's connection when the program runs on X11; null elsewhere, the offscreen
// platform included, which may answer for X11 without a connection of its own.
xcb_connection_t* X11Connection();

// An xcb reply, freed as xcb asks.
template <typename Reply> std::unique_ptr<Reply, decltype(&std::free)> OwnReply(Reply* reply)
{
    return {reply, &std::free};
}
