/*
 * Fetches one address over HTTP and stores the body before announcing kComplete, because listeners
 * read it through data().
 */
#include "net/loader/QueueLoader.h"

#include "net/ResourceURL.h"
#include "platform/Http.h"

namespace veyra {

void QueueLoader::commit() {
    Http::instance().get(address(), this, [this](const Http::Reply& body) {
        if (!body) return failed.emit(body.error());
        data_ = *body;
        dispatchEvent(kComplete);
    });
}

std::string DataBaseLoader::address() const {
    return ResourceURL::instance().getXMLUrl() + url;
}

}
