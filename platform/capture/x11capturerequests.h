#pragma once

#include "x11screencapture.h"

#include <vector>
#include <xcb/shm.h>
#include <xcb/xcb.h>

// The root's children and each one's own children, as learnt before a grab.
struct X11ScreenCapture::WindowPlan
{
    std::vector<xcb_window_t> top;
    std::vector<std::vector<xcb_window_t>> inner;
};

// The questions about the planned windows, sent without waiting.
struct X11ScreenCapture::WindowRequests
{
    xcb_query_tree_cookie_t tree{};
    std::vector<xcb_get_window_attributes_cookie_t> attributes;
    std::vector<xcb_get_geometry_cookie_t> geometry;
    std::vector<xcb_query_tree_cookie_t> subtree;
    std::vector<xcb_get_property_cookie_t> pids;
    std::vector<xcb_get_property_cookie_t> innerPids;
};

// The question about the pixels, through the shared segment or not.
struct X11ScreenCapture::ImageRequest
{
    bool shared = false;
    xcb_shm_get_image_cookie_t sharedCookie{};
    xcb_get_image_cookie_t plainCookie{};
};
