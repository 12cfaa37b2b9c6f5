#pragma once

#include "platform/scene/Runtime.h"

namespace cardgame {

class NPC;

// What a customer asks of the checkout counter. The counter publishes itself as this type
// (`claim<CheckoutCounter>(*this)`); a store without a counter leaves customers waiting at the front
// of the queue.
class CheckoutCounter : public Component {
  public:
    // The player stands at the counter.
    virtual bool StartCheckOut() const = 0;
    // The customer who has arrived at the counter, with the number of products it lays down.
    virtual void SetCheckOutCustomer(const Ref<NPC>& customer) = 0;
    virtual void SetCustomerProducts(int count) = 0;
    virtual void CheckoutStatus(bool en) = 0;
    virtual void PaymentMethod(bool cashpayment) = 0;

    // The live counter of this run, or null.
    static Ref<CheckoutCounter> instance(Runtime& runtime);
};

}  // namespace cardgame
