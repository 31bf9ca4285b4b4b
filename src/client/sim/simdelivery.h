#pragma once

#include <functional>

// The simulated server connection: what the server sends back arrives on the
// GUI thread in the order it was sent, one event-loop turn or the set latency
// later.
namespace SimDelivery {

// An answer to a command; dropped while answering is off.
void answer(std::function<void()> delivery);
// Something the server sends on its own; always delivered.
void send(std::function<void()> delivery);

void setLatency(int ms);
int latency();
void setAnswering(bool answering);
bool answering();
void flush();
bool deliverNext();
int pending();
void clear();

} // namespace SimDelivery
