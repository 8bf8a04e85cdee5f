// The source a precompiled header is made from: the header list is the target's.
