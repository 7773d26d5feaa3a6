/* Asks a window whether its program still handles events: sends it _NET_WM_PING, as a
 * window manager does, and waits for the answer the program sends back to the root window.
 * A toolkit answers from its event loop, so a program that is stuck answers no more, while
 * one busy with a long operation that still yields keeps answering.
 *
 *   monkey-ping WINDOW_ID TIMEOUT_MS     exit 0: answered; 1: no answer in time; 2: error
 */
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <xcb/xcb.h>

static xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, (uint16_t)strlen(name), name), NULL);
    xcb_atom_t atom = r ? r->atom : XCB_ATOM_NONE;
    free(r);
    return atom;
}

static long long NowMs(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000 + t.tv_nsec / 1000000;
}

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: monkey-ping WINDOW_ID TIMEOUT_MS\n");
        return 2;
    }
    const xcb_window_t window = (xcb_window_t)strtoul(argv[1], NULL, 0);
    const long long timeout = atoll(argv[2]);
    xcb_connection_t* c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c)) return 2;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t protocols = Atom(c, "WM_PROTOCOLS");
    const xcb_atom_t ping = Atom(c, "_NET_WM_PING");
    /* The answer is sent to the root window for the window manager; anyone listening to the
     * root's structure events hears it too (toolkits differ in the mask they send it with). */
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    const uint32_t stamp = (uint32_t)(NowMs() & 0x7fffffff);
    xcb_client_message_event_t event;
    memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = protocols;
    event.data.data32[0] = ping;
    event.data.data32[1] = stamp;
    event.data.data32[2] = window;
    xcb_void_cookie_t sent =
        xcb_send_event_checked(c, 0, window, XCB_EVENT_MASK_NO_EVENT, (const char*)&event);
    xcb_generic_error_t* error = xcb_request_check(c, sent);
    if (error) {
        free(error);
        return 2; /* no such window */
    }
    const long long end = NowMs() + timeout;
    for (;;) {
        xcb_generic_event_t* e;
        while ((e = xcb_poll_for_event(c)) != NULL) {
            if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const xcb_client_message_event_t* m = (const xcb_client_message_event_t*)e;
                if (m->window == root && m->data.data32[0] == ping &&
                    m->data.data32[1] == stamp && m->data.data32[2] == window) {
                    free(e);
                    return 0;
                }
            }
            free(e);
        }
        if (xcb_connection_has_error(c)) return 2;
        const long long left = end - NowMs();
        if (left <= 0) return 1;
        struct pollfd fd = {xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&fd, 1, (int)(left < 200 ? left : 200));
    }
}
