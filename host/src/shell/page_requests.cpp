#include "shell/page_requests.hpp"

#include <utility>

#include "shell/local_origin.hpp"

namespace markhaven::shell {

void passPageRequest(PageRequest request, const Dispatch& dispatch, services::Responder responder) {
    if (!request.signedBySession || !isLocalAddress(request.sender)) {
        responder.fail("requests are answered only for the program's own pages");
        return;
    }
    if (!request.text) {
        responder.fail("the request is not JSON text");
        return;
    }
    dispatch(std::move(*request.text), std::move(responder));
}

}  // namespace markhaven::shell
