-- The loops of script_bench.cpp, to compare with: lua5.4 bench/reference.lua
-- The arithmetic loop of a script may take at most twice as long as it does here.

local function timed(name, loop)
    local start = os.clock()
    loop()
    print(string.format("%-16s %4.0f ms", name, (os.clock() - start) * 1000))
end

timed("arithmetic_loop", function()
    a = 0
    for round = 1, 20000000 do
        i = round
        a = (a + i * 3) % 1000003
    end
end)

function fibonacci(n)
    if n < 2 then return n end
    return fibonacci(n - 1) + fibonacci(n - 2)
end

timed("recursive_calls", function() a = fibonacci(30) end)
