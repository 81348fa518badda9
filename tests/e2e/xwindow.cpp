// xwindow: what the end-to-end test asks of the X server beside the input that xdotool makes.
// Xvfb runs no window manager: the program's windows are the root window's children.
//
//   xwindow stack           prints the mapped windows, bottom first, one a line: the decimal id,
//                           the kind and the name. The kind is OVERRIDE for the windows that no
//                           window manager would handle (menus, tooltips), else the window type
//                           without its prefix (NORMAL, DIALOG...) or "-"
//   xwindow focused         prints the window that has the keyboard focus (0: none)
//   xwindow focus WINDOW    gives the window the keyboard focus
//   xwindow lower WINDOW    puts the window below its siblings
//   xwindow close WINDOW    asks the window to close as a window manager's close box does, by
//                           sending it WM_DELETE_WINDOW (killing the program would skip its own
//                           closing step, which the test checks)
//   xwindow decoy           maps a window of its own, prints its id and keeps it until ended
//   xwindow maps -- PROGRAM [ARG...]
//                           runs the program and prints how many windows were mapped while it
//                           ran; ends with the program's status
//
// WINDOW in decimal or 0x hexadecimal, on the display named by DISPLAY. Each command answers
// for the moment it runs: the test waits for a state by asking again.

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

xcb_connection_t *c = nullptr;
xcb_window_t root = 0;

xcb_atom_t atom(const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

// Waits until the server has carried out every request sent so far; false on an error.
bool checked(xcb_void_cookie_t cookie)
{
    xcb_generic_error_t *error = xcb_request_check(c, cookie);
    std::free(error);
    return error == nullptr;
}

xcb_window_t windowArgument(const char *text)
{
    char *end = nullptr;
    const unsigned long id = std::strtoul(text, &end, 0);
    return *end == '\0' ? xcb_window_t(id) : 0;
}

int close(xcb_window_t window)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    const bool sent = checked(xcb_send_event_checked(c, 0, window, XCB_EVENT_MASK_NO_EVENT,
                                                     reinterpret_cast<const char *>(&event)));
    return sent && event.type != XCB_ATOM_NONE ? 0 : 1;
}

int lower(xcb_window_t window)
{
    const uint32_t below = XCB_STACK_MODE_BELOW;
    return checked(xcb_configure_window_checked(c, window, XCB_CONFIG_WINDOW_STACK_MODE, &below)) ? 0 : 1;
}

int focus(xcb_window_t window)
{
    return checked(xcb_set_input_focus_checked(c, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME)) ? 0 : 1;
}

int focused()
{
    xcb_get_input_focus_reply_t *reply = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    if (!reply)
        return 1;
    std::printf("%u\n", unsigned(reply->focus));
    std::free(reply);
    return 0;
}

std::string property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, 1024), nullptr);
    std::string value;
    if (reply && reply->type != XCB_NONE)
        value.assign(static_cast<const char *>(xcb_get_property_value(reply)), size_t(xcb_get_property_value_length(reply)));
    std::free(reply);
    return value;
}

std::string atomName(xcb_atom_t a)
{
    xcb_get_atom_name_reply_t *reply = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, a), nullptr);
    std::string name;
    if (reply)
        name.assign(xcb_get_atom_name_name(reply), size_t(xcb_get_atom_name_name_length(reply)));
    std::free(reply);
    return name;
}

std::string kind(xcb_window_t window)
{
    const std::string types = property(window, atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM);
    if (types.size() < sizeof(xcb_atom_t))
        return "-";
    xcb_atom_t first;
    std::memcpy(&first, types.data(), sizeof first);
    const std::string prefix = "_NET_WM_WINDOW_TYPE_";
    std::string name = atomName(first);
    return name.rfind(prefix, 0) == 0 ? name.substr(prefix.size()) : name;
}

std::string name(xcb_window_t window)
{
    std::string utf8 = property(window, atom("_NET_WM_NAME"), atom("UTF8_STRING"));
    return utf8.empty() ? property(window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY) : utf8;
}

int stack()
{
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (!tree)
        return 1;
    const xcb_window_t *children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        xcb_get_window_attributes_reply_t *attributes =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr);
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
            std::printf("%u %s %s\n", unsigned(children[i]),
                        attributes->override_redirect ? "OVERRIDE" : kind(children[i]).c_str(),
                        name(children[i]).c_str());
        std::free(attributes);
    }
    std::free(tree);
    return 0;
}

int decoy()
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t values[] = {screen->white_pixel};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, root, 0, 0, 200, 200, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL, values);
    if (!checked(xcb_map_window_checked(c, window)))
        return 1;
    std::printf("%u\n", unsigned(window));
    std::fflush(stdout);
    pause();
    return 0;
}

int maps(char **program)
{
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (!checked(xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask)))
        return 125;
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(program[0], program);
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid)
        return 125;
    // A round trip: every event the server made before it is here after it.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    int mapped = 0;
    while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
            ++mapped;
        std::free(event);
    }
    std::printf("%d\n", mapped);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int usage()
{
    std::fprintf(stderr, "usage: xwindow stack | focused | focus|lower|close WINDOW | decoy | maps -- PROGRAM [ARG...]\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return usage();
    c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "xwindow: cannot open the display\n");
        return 2;
    }
    root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const char *command = argv[1];
    int status = 2;
    const bool onWindow = std::strcmp(command, "close") == 0 || std::strcmp(command, "lower") == 0
                          || std::strcmp(command, "focus") == 0;
    if (onWindow && argc == 3) {
        const xcb_window_t window = windowArgument(argv[2]);
        if (window == 0)
            return usage();
        status = command[0] == 'c' ? close(window) : command[0] == 'l' ? lower(window) : focus(window);
        if (status != 0)
            std::fprintf(stderr, "xwindow: no window %s to %s\n", argv[2], command);
    } else if (std::strcmp(command, "focused") == 0 && argc == 2) {
        status = focused();
    } else if (std::strcmp(command, "decoy") == 0 && argc == 2) {
        status = decoy();
    } else if (std::strcmp(command, "stack") == 0 && argc == 2) {
        status = stack();
    } else if (std::strcmp(command, "maps") == 0 && argc >= 4 && std::strcmp(argv[2], "--") == 0) {
        status = maps(argv + 3);
    } else {
        status = usage();
    }
    xcb_disconnect(c);
    return status;
}
