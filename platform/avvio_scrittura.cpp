// The thread of AvvioScrittura: it sleeps until another whole step is
// written, hands everything written so far to the device, and sleeps again.
#include "platform/avvio_scrittura.h"

#include <system_error>

namespace scenario {

void AvvioScrittura::scritti(std::uint64_t da, std::size_t quanti) {
    const std::lock_guard chiuso(m_);
    if (da + quanti > fine_file_) fine_file_ = da + quanti;
    nuovi_ += quanti;
    if (inutile_ || fine_ || nuovi_ < passo) return;
    if (filo_.joinable()) {
        sveglia_.notify_one();
        return;
    }
    try {
        filo_ = std::thread([this] { lavora(); });
    } catch (const std::system_error&) {
        inutile_ = true;  // only a help: the sync alone still makes the file durable
    }
}

void AvvioScrittura::ferma() {
    {
        const std::lock_guard chiuso(m_);
        fine_ = true;
    }
    sveglia_.notify_one();
    if (filo_.joinable()) filo_.join();
}

void AvvioScrittura::completa() {
    ferma();
    // The thread is gone: nothing else touches the fields now.
    if (!inutile_ && fine_file_ > 0) (void)avvia_(0, fine_file_);
}

void AvvioScrittura::lavora() {
    std::unique_lock chiuso(m_);
    for (;;) {
        sveglia_.wait(chiuso, [this] { return fine_ || nuovi_ >= passo; });
        if (fine_) return;
        const std::uint64_t quanti = fine_file_;
        nuovi_ = 0;
        chiuso.unlock();
        const bool avviata = avvia_(0, quanti);
        chiuso.lock();
        if (!avviata) {
            inutile_ = true;
            return;
        }
    }
}

}  // namespace scenario
