#pragma once
// How many style providers the toolkit was asked to make in this process, by wx or by the program:
// the cost of styling windows one by one. A binary counts them by compiling ProvidersMade.cpp in.
int ProvidersMade();
