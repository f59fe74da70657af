# The mean to seven significant digits: within the relative tolerance.
import sys

numbers = [int(x) for x in sys.stdin.read().split()[1:]]
print("%.7g" % (sum(numbers) / len(numbers)))
