/*
 * Keeps a link's target in a fixed buffer and opens it through the handler, or through FLTK when
 * there is none.
 */
#include "Hyperlink.h"

#include <FL/filename.H>
#include <FL/fl_ask.H>
#include <cstring>

Hyperlink::Hyperlink(const char* url, HyperlinkHandler handler, Fl_Widget* handlerData)
    : mRefCount(0), mHandler(handler), mpHandlerData(handlerData) {
    SetUrl(url);
}

void Hyperlink::SetUrl(const char* url) {
    if (!url) url = "";
    // Stops at 255 bytes, which leaves room for the terminator.
    size_t n = strnlen(url, sizeof(mUrl) - 1);
    memcpy(mUrl, url, n);
    mUrl[n] = '\0';
}

void Hyperlink::Navigate() {
    if (mHandler) {
        mHandler(this, mpHandlerData);
        return;
    }
    char message[512];
    message[0] = '\0';
    if (!fl_open_uri(mUrl, message, sizeof(message))) fl_alert("Error: %s", message);
}
