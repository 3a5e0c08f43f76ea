#pragma once

#include "xmpp/threads/MessageData.h"

#include <utility>

namespace mavrel {

// Payloads of one to eight values for posted requests. Each level derives
// from the one below and adds the next value, so a handler that knows the
// level reads Data() ... Data8(). Built by the posting thread, only read
// after the hand-over.
template <class T1>
class GenericMessage1 : public MessageData {
public:
    explicit GenericMessage1(T1 d1) : data_(std::move(d1)) {}
    const T1& Data() const { return data_; }
    void SetData(T1 v) { data_ = std::move(v); }

private:
    T1 data_;
};

template <class T1, class T2>
class GenericMessage2 : public GenericMessage1<T1> {
public:
    GenericMessage2(T1 d1, T2 d2) : GenericMessage1<T1>(std::move(d1)), data2_(std::move(d2)) {}
    const T2& Data2() const { return data2_; }
    void SetData2(T2 v) { data2_ = std::move(v); }

private:
    T2 data2_;
};

template <class T1, class T2, class T3>
class GenericMessage3 : public GenericMessage2<T1, T2> {
public:
    GenericMessage3(T1 d1, T2 d2, T3 d3)
        : GenericMessage2<T1, T2>(std::move(d1), std::move(d2)), data3_(std::move(d3)) {}
    const T3& Data3() const { return data3_; }
    void SetData3(T3 v) { data3_ = std::move(v); }

private:
    T3 data3_;
};

template <class T1, class T2, class T3, class T4>
class GenericMessage4 : public GenericMessage3<T1, T2, T3> {
public:
    GenericMessage4(T1 d1, T2 d2, T3 d3, T4 d4)
        : GenericMessage3<T1, T2, T3>(std::move(d1), std::move(d2), std::move(d3)),
          data4_(std::move(d4)) {}
    const T4& Data4() const { return data4_; }
    void SetData4(T4 v) { data4_ = std::move(v); }

private:
    T4 data4_;
};

template <class T1, class T2, class T3, class T4, class T5>
class GenericMessage5 : public GenericMessage4<T1, T2, T3, T4> {
public:
    GenericMessage5(T1 d1, T2 d2, T3 d3, T4 d4, T5 d5)
        : GenericMessage4<T1, T2, T3, T4>(std::move(d1), std::move(d2), std::move(d3),
                                          std::move(d4)),
          data5_(std::move(d5)) {}
    const T5& Data5() const { return data5_; }
    void SetData5(T5 v) { data5_ = std::move(v); }

private:
    T5 data5_;
};

template <class T1, class T2, class T3, class T4, class T5, class T6>
class GenericMessage6 : public GenericMessage5<T1, T2, T3, T4, T5> {
public:
    GenericMessage6(T1 d1, T2 d2, T3 d3, T4 d4, T5 d5, T6 d6)
        : GenericMessage5<T1, T2, T3, T4, T5>(std::move(d1), std::move(d2), std::move(d3),
                                              std::move(d4), std::move(d5)),
          data6_(std::move(d6)) {}
    const T6& Data6() const { return data6_; }
    void SetData6(T6 v) { data6_ = std::move(v); }

private:
    T6 data6_;
};

template <class T1, class T2, class T3, class T4, class T5, class T6, class T7>
class GenericMessage7 : public GenericMessage6<T1, T2, T3, T4, T5, T6> {
public:
    GenericMessage7(T1 d1, T2 d2, T3 d3, T4 d4, T5 d5, T6 d6, T7 d7)
        : GenericMessage6<T1, T2, T3, T4, T5, T6>(std::move(d1), std::move(d2), std::move(d3),
                                                  std::move(d4), std::move(d5), std::move(d6)),
          data7_(std::move(d7)) {}
    const T7& Data7() const { return data7_; }
    void SetData7(T7 v) { data7_ = std::move(v); }

private:
    T7 data7_;
};

template <class T1, class T2, class T3, class T4, class T5, class T6, class T7, class T8>
class GenericMessage8 : public GenericMessage7<T1, T2, T3, T4, T5, T6, T7> {
public:
    GenericMessage8(T1 d1, T2 d2, T3 d3, T4 d4, T5 d5, T6 d6, T7 d7, T8 d8)
        : GenericMessage7<T1, T2, T3, T4, T5, T6, T7>(std::move(d1), std::move(d2), std::move(d3),
                                                      std::move(d4), std::move(d5), std::move(d6),
                                                      std::move(d7)),
          data8_(std::move(d8)) {}
    const T8& Data8() const { return data8_; }
    void SetData8(T8 v) { data8_ = std::move(v); }

private:
    T8 data8_;
};

}  // namespace mavrel
