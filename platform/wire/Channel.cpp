/*
 * Moves frames over a socket, with one read and at most one write under way. Received bytes pass
 * from read to deliver, which hands on whole messages and then reads again. Outgoing frames gather
 * in queued_ while writing_ is being sent, and each finished write starts the next. Pending
 * operations hold a shared pointer to the channel, so a shared_ptr must own it before it is
 * started.
 */
#include "wire/Channel.h"

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>

namespace wire {

namespace asio = boost::asio;
using boost::system::error_code;

Channel::Channel(Socket socket, std::size_t maxQueuedBytes)
    : socket_(std::move(socket)), maxQueuedBytes_(maxQueuedBytes) {
    // Messages are small and urgent: none should wait for others to fill a packet.
    error_code ignored;
    socket_.set_option(asio::ip::tcp::no_delay(true), ignored);
}

void Channel::start(MessageHandler onMessage, EndHandler onEnd) {
    onMessage_ = std::move(onMessage);
    onEnd_ = std::move(onEnd);
    read();
}

void Channel::send(std::string_view frame) {
    if (!socket_.is_open()) {
        return;
    }
    // Bytes in flight count too: with a limit of 100, 60 being written and 30 queued, a frame of
    // 10 still fits and one of 11 ends the connection.
    if (writing_.size() + queued_.size() + frame.size() > maxQueuedBytes_) {
        fail("the peer does not read");
        return;
    }
    queued_.append(frame);
    // A non-empty writing_ means that a write is under way, whose completion will pick up the
    // queue. Two overlapping writes could mix their bytes.
    if (writing_.empty()) {
        write();
    }
}

void Channel::fail(std::string reason) {
    if (!socket_.is_open()) {
        return;
    }
    error_code ignored;
    socket_.close(ignored);
    asio::post(socket_.get_executor(), [self = shared_from_this(), reason = std::move(reason)] {
        // Taking the handler out makes it run once, and a close that came before this posted call
        // leaves none to run.
        if (const EndHandler onEnd = std::exchange(self->onEnd_, nullptr)) {
            onEnd(reason);
        }
    });
}

void Channel::close() {
    onEnd_ = nullptr;
    error_code ignored;
    socket_.close(ignored);
}

void Channel::read() {
    socket_.async_read_some(
        asio::buffer(chunk_), [self = shared_from_this()](error_code error, std::size_t size) {
            if (error) {
                self->fail(error == asio::error::eof ? "closed by the peer" : error.message());
            } else {
                self->deliver({self->chunk_.data(), size});
            }
        });
}

void Channel::deliver(std::string_view bytes) {
    reader_.append(bytes);
    // The message handler may close the channel, so the socket is checked again before each
    // message.
    while (socket_.is_open()) {
        auto message = reader_.next();
        if (!message) {
            break;
        }
        // Only whole messages count, so that dripping bytes keeps no connection alive.
        lastArrival_ = Clock::now();
        onMessage_(std::move(*message), reader_.getLastFrameBytes());
    }
    if (reader_.isBroken()) {
        fail("an oversized or undecodable frame");
    } else if (socket_.is_open()) {
        read();
    }
}

void Channel::write() {
    // writing_ is empty here, so the swap also empties queued_. The bytes being sent then stay put
    // while send appends to the other string.
    writing_.swap(queued_);
    asio::async_write(socket_, asio::buffer(writing_),
                      [self = shared_from_this()](error_code error, std::size_t) {
                          self->writing_.clear();
                          if (error) {
                              self->fail(error.message());
                          } else if (!self->queued_.empty()) {
                              self->write();
                          }
                      });
}

} // namespace wire
