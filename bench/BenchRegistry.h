#pragma once
// Several benchmark classes share one executable: each file registers its class with a static
// BenchRegistration, and bench_main.cpp runs them one after another with QTest::qExec.

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

using BenchFactory = std::function<std::unique_ptr<QObject>()>;

std::vector<BenchFactory>& benchFactories();

struct BenchRegistration {
    explicit BenchRegistration(BenchFactory factory) { benchFactories().push_back(std::move(factory)); }
};

// ORDAVIX_REGISTER_BENCH(MyBench) after the class definition.
#define ORDAVIX_REGISTER_BENCH(Class)                                                                        \
    static const BenchRegistration Class##_registration([] { return std::make_unique<Class>(); });
