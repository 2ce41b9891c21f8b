#include "shell/gtk/first_paint.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "shell/gtk/app_window.hpp"

namespace markhaven::shell::gtk {

namespace {

// A window shown at once stays empty, in the toolkit theme's grey, until the
// web process has started and painted the page: most of the start-up time,
// and a glaring flash before a dark page. The view paints nothing while it is
// not on screen, so it starts in an off-screen window, which counts as shown.
struct FirstPaint {
    GtkWidget* window;
    GtkWidget* holder;
    WebKitWebView* view;
    const app::WindowDescription& description;
    bool committed = false;
    bool looking = false;
    bool moving = false;
    guint patience = 0;
};

// Should the first page never come (a web process stuck on its way up), the
// window is shown all the same, so the user can see the program and close it.
constexpr guint kPatienceSeconds = 10;

gboolean moveIntoWindow(gpointer data) {
    auto* first = static_cast<FirstPaint*>(data);
    if (first->patience) {
        g_source_remove(first->patience);
    }
    g_signal_handlers_disconnect_by_data(first->view, first);
    g_signal_handlers_disconnect_by_data(first->window, first);
    g_object_ref(first->view);
    gtk_container_remove(GTK_CONTAINER(first->holder), GTK_WIDGET(first->view));
    gtk_container_add(GTK_CONTAINER(first->window), GTK_WIDGET(first->view));
    g_object_unref(first->view);
    gtk_widget_destroy(first->holder);
    showAppWindow(first->window, first->description);
    delete first;
    return G_SOURCE_REMOVE;
}

// The tree of widgets may not change while one of them draws: the move
// comes right after.
void moveSoon(FirstPaint* first) {
    if (!first->moving) {
        first->moving = true;
        g_idle_add_full(G_PRIORITY_HIGH_IDLE, moveIntoWindow, first, nullptr);
    }
}

gboolean stopWaiting(gpointer data) {
    auto* first = static_cast<FirstPaint*>(data);
    first->patience = 0;
    moveSoon(first);
    return G_SOURCE_REMOVE;
}

// Before the page has anything to show, WebKit may still paint its background
// alone (on a busy machine it stops waiting for the page's style sheet after
// a while): a frame of one colour is not the first page.
bool showsSomething(GtkWidget* view) {
    const int width = gtk_widget_get_allocated_width(view);
    const int height = gtk_widget_get_allocated_height(view);
    cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* painter = cairo_create(frame);
    gtk_widget_draw(view, painter);
    cairo_destroy(painter);
    cairo_surface_flush(frame);
    const unsigned char* pixels = cairo_image_surface_get_data(frame);
    const int stride = cairo_image_surface_get_stride(frame);
    // The top byte of each pixel is unused.
    auto colour = [](std::uint32_t pixel) { return pixel & 0xffffffu; };
    const std::uint32_t corner = colour(*reinterpret_cast<const std::uint32_t*>(pixels));
    bool varied = false;
    for (int row = 0; row < height && !varied; ++row) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(
            pixels + static_cast<std::ptrdiff_t>(row) * stride);
        varied = std::any_of(line, line + width,
                             [&](std::uint32_t pixel) { return colour(pixel) != corner; });
    }
    cairo_surface_destroy(frame);
    return varied;
}

gboolean lookAtFrame(gpointer data) {
    auto* first = static_cast<FirstPaint*>(data);
    first->looking = false;
    if (showsSomething(GTK_WIDGET(first->view))) {
        moveSoon(first);
    }
    return G_SOURCE_REMOVE;
}

void noteCommit(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
    if (event == WEBKIT_LOAD_COMMITTED) {
        static_cast<FirstPaint*>(data)->committed = true;
    }
}

// WebKit draws a committed page once it has something to show; each draw
// after the commit is looked at, once drawing is done, until one shows it.
void noteDraw(GtkWidget*, cairo_t*, gpointer data) {
    auto* first = static_cast<FirstPaint*>(data);
    if (first->committed && !first->looking && !first->moving) {
        first->looking = true;
        g_idle_add_full(G_PRIORITY_HIGH_IDLE, lookAtFrame, first, nullptr);
    }
}

gboolean noteFailure(WebKitWebView*, WebKitLoadEvent, gchar*, GError*, gpointer data) {
    moveSoon(static_cast<FirstPaint*>(data));
    return FALSE;
}

void noteProcessEnd(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer data) {
    moveSoon(static_cast<FirstPaint*>(data));
}

// Closed before its first page: the view goes with the window.
void dropHolder(GtkWidget*, gpointer data) {
    auto* first = static_cast<FirstPaint*>(data);
    g_signal_handlers_disconnect_by_data(first->view, first);
    if (first->patience) {
        g_source_remove(first->patience);
    }
    while (g_idle_remove_by_data(first)) {
    }
    gtk_widget_destroy(first->holder);
    delete first;
}

}  // namespace

void showOnFirstPaint(GtkWidget* window, WebKitWebView* view,
                      const app::WindowDescription& description) {
    auto* first = new FirstPaint{.window = window,
                                 .holder = gtk_offscreen_window_new(),
                                 .view = view,
                                 .description = description};
    gtk_window_set_default_size(GTK_WINDOW(first->holder), description.width, description.height);
    gtk_container_add(GTK_CONTAINER(first->holder), GTK_WIDGET(view));
    g_signal_connect(view, "load-changed", G_CALLBACK(noteCommit), first);
    g_signal_connect_after(view, "draw", G_CALLBACK(noteDraw), first);
    g_signal_connect(view, "load-failed", G_CALLBACK(noteFailure), first);
    g_signal_connect(view, "web-process-terminated", G_CALLBACK(noteProcessEnd), first);
    g_signal_connect(window, "destroy", G_CALLBACK(dropHolder), first);
    first->patience = g_timeout_add_seconds(kPatienceSeconds, stopWaiting, first);
    gtk_widget_show_all(first->holder);
    // The window's own set-up is done while the web process starts, so that
    // showing it later costs little.
    gtk_widget_realize(window);
}

}  // namespace markhaven::shell::gtk
